#pragma once
// A period's statements in one run, to be filed together, read through one connection (the run's,
// handed to `executa`) and one snapshot. The journal check of every statement comes first (the first failure raises its message before anything is generated); then all of them
// are generated within one reading of the database (one snapshot, and what one statement's
// generators compute the later ones reuse), in the order of the statement list; then their reports
// are prepared, each with its own "Página n de m". They go to one PDF with a bookmark per statement
// and to one workbook with the sheets of every statement.
#include "printouts/InteracaoAssinatura.h"
#include "printouts/SaidaRelatorio.h"
#include "report/RelatorioPreparado.h"

#include <QDate>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

namespace ensino {

class AlvoSaida;
class ModuloRelatorio;
namespace fb {
class Conexao;
}
namespace servico {
struct Sessao;
}

class PacoteQuadros : private SaidaRelatorio {
public:
    // The statements `indices` (positions in the statement list, any order, repeats ignored), each
    // with its report module set up for the session. Raises Erro for a statement not available yet
    // or when there is none.
    PacoteQuadros(const QList<int> &indices, const servico::Sessao &sessao);
    ~PacoteQuadros() override;

    int total() const { return int(m_membros.size()); }
    QList<int> indices() const;

    // Says before each statement which one runs and how many are left.
    using Progresso = std::function<void(const QString &texto)>;
    // Runs them all on `conexao` for the period in the unit chosen (0 = R$ 1, 1 = R$ 1000). The
    // signature question is asked once for the package, and each signature message said once.
    void executa(fb::Conexao &conexao, const QString &dataIniText, const QString &dataFimText, const QDate &dataIni,
                 const QDate &dataFim, int grUnidIndex, const Progresso &progresso = {},
                 const InteracaoAssinatura &interacao = {});
    // The prepared report of the statement at `posicao` (0 to total() - 1), after executa.
    const RelatorioPreparado &preparado(int posicao) const { return m_membros.at(size_t(posicao)).preparado; }

    // After executa: the pages of all statements; the PDF with a bookmark per statement, named with
    // its pages in the file ("QUADRO 3 - DESPESAS ORÇAMENTÁRIAS (páginas 4 a 6)"); the workbook,
    // returning its sheet count. Both go to targets of one batch of outputs (LoteSaida.h), so that
    // the package replaces its files together or not at all.
    int paginas() const;
    void gravaPdf(AlvoSaida &alvo) const;
    int gravaPlanilha(AlvoSaida &alvo) const;

private:
    struct Membro {
        int indice;
        std::unique_ptr<ModuloRelatorio> modulo;
        RelatorioPreparado preparado;
    };

    void imprime(Relatorio &relatorio) override;

    std::vector<Membro> m_membros;
    Membro *m_atual = nullptr;
    QString m_periodo;
};

} // namespace ensino
