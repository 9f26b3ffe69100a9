#pragma once
// "Índices da Educação": the legal minimums of the education spending at a period end, one row per
// index with its base, the amount applied (committed, liquidated, paid), the percentage reached,
// the minimum, the verdict and the amount still missing (or the margin above it), and below them
// the trend of every index month by month against its minimum. The figures come from the
// statements' generators, computed on a thread of their own while the window stays responsive;
// "Cancelar" stops the computation at once. The panel and its chart go to a one-page PDF, the
// figures of every date to a CSV file.
#include "indices/PontoIndices.h"
#include "service/ServicoQuadros.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace ensino {

namespace fb {
class Conexao;
}
class ApuracaoEmSegundoPlano;
class GraficoIndicesVista;
class Mensagens;
class TDateEditBox;

class TFrmIndicesEducacao : public QDialog {
    Q_OBJECT
public:
    TFrmIndicesEducacao(fb::Conexao &conexao, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TFrmIndicesEducacao() override;

    // Starts the computation up to the date in the box; false (and a message) when it cannot start.
    bool ApurarClick();
    // Stops the computation at once; what was computed stays on the screen.
    void CancelarClick();
    bool apurando() const { return m_apuracao != nullptr; }
    const QVector<PontoIndices> &pontos() const { return m_pontos; }

    // Write the panel (PDF page) or the figures of every date (CSV) of a computation that went to
    // its end; true when written.
    bool exportaPdf(const QString &caminho);
    bool exportaCsv(const QString &caminho);

    TDateEditBox *edAte;
    QPushButton *btnApurar;
    QPushButton *btnCancelar;
    QPushButton *btnPdf;
    QPushButton *btnCsv;
    QProgressBar *progresso;
    QLabel *lbSituacao;
    QTableWidget *grade;
    QLabel *lbNotas;
    GraficoIndicesVista *grafico;

private:
    void montaGrade();
    void recebe(const PontoIndices &ponto, int feitos, int total);
    void mostraPainel(const PontoIndices &painel);
    // The computation ended (done, failed or cancelled): the buttons as they were.
    void encerra(const QString &situacao);
    // Says so when no computation went to its end.
    bool exigeApuracaoCompleta();
    // Asks where, then writes with `exporta` and says where it went.
    void exportaEscolhendo(const QString &extensao, const QString &tipo,
                           bool (TFrmIndicesEducacao::*exporta)(const QString &));

    fb::Conexao &m_conexao;
    Mensagens &m_mensagens;
    std::optional<servico::Sessao> m_sessao;
    bool m_preparado = false; // the year's preparation of the statement runs done
    ApuracaoEmSegundoPlano *m_apuracao = nullptr;
    QDate m_ate;
    QVector<PontoIndices> m_pontos; // in date order
    bool m_completa = false;        // every date of the trend computed
};

} // namespace ensino
