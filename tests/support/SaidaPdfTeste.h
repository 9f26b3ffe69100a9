#pragma once
// A report module's output in tests: the prepared report written to a PDF, its page count and
// its primitive dump; and the PDF's text read back with pdftotext.
#include "printouts/SaidaRelatorio.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace ensino::fb {
class Conexao;
}

namespace ensino::teste {

class SaidaPdfTeste : public SaidaRelatorio {
public:
    explicit SaidaPdfTeste(QString caminho) : m_caminho(std::move(caminho)) {}
    void imprime(Relatorio &relatorio) override;

    int paginas = 0;
    int vezes = 0;
    QString descricao; // RelatorioPreparado::descreve()

private:
    QString m_caminho;
};

QString textoDoPdf(const QString &pdf);      // pdftotext -layout (runs of blanks collapse)
QStringList paginasDoPdf(const QString &pdf); // the same, page by page

// The PDF's bookmarks read back with qpdf (an independent reader): title and the page it opens
// (from 1). `erro` says why they could not be read: qpdf missing, or a PDF that qpdf --check rejects.
struct MarcadorLido {
    QString titulo;
    int pagina = 0;
    bool operator==(const MarcadorLido &) const = default;
};
QVector<MarcadorLido> marcadoresDoPdf(const QString &pdf, QString *erro = nullptr);
// Paper size of each page in points ("842x595"), read with qpdf.
QStringList tamanhosDasPaginas(const QString &pdf);
// A page drawn by pdftoppm at 50 dpi (gray): what the reader sees of it.
QByteArray imagemDaPagina(const QString &pdf, int pagina);

// The entity record and a small logo, as every printout header reads them.
void cadastraEntidade(fb::Conexao &conexao);

} // namespace ensino::teste
