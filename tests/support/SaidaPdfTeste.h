#pragma once
// A report module's output in tests: the prepared report written to a PDF, its page count and
// its primitive dump; and the PDF's text read back with pdftotext.
#include "printouts/SaidaRelatorio.h"

#include <QString>
#include <QStringList>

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

// The entity record and a small logo, as every printout header reads them.
void cadastraEntidade(fb::Conexao &conexao);

} // namespace ensino::teste
