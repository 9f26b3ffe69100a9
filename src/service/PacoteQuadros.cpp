/*
 * Builds a package of statements from sorted, distinct indices, each with its report module opened
 * for the session. executa then works in three passes: the journal checks, the generation inside
 * one Leitura, and the printing. The package itself is the modules' output: defineSaida(this)
 * routes each module's print into imprime, which stores the prepared report in the member that
 * m_atual points to during that member's imprimeRelatorio. paginas, gravaPdf and gravaPlanilha
 * read those stored reports in package order.
 */
#include "service/PacoteQuadros.h"

#include "base/Erro.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "report/DocumentoPdf.h"
#include "report/LivroPlanilha.h"
#include "report/Relatorio.h"
#include "run/Leitura.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>

namespace ensino {

namespace {

QString paginasDoMarcador(int primeira, int ultima)
{
    // One page gives "(página 3)"; a range gives "(páginas 4 a 6)".
    return primeira == ultima ? QStringLiteral("(página %1)").arg(primeira)
                              : QStringLiteral("(páginas %1 a %2)").arg(primeira).arg(ultima);
}

} // namespace

PacoteQuadros::PacoteQuadros(const QList<int> &indices, const servico::Sessao &sessao)
{
    // Sorting and dropping repeats turns {3, 1, 3} into {1, 3}, so the statement list fixes the
    // order whatever order the caller used.
    QList<int> ordem = indices;
    std::sort(ordem.begin(), ordem.end());
    ordem.erase(std::unique(ordem.begin(), ordem.end()), ordem.end());
    if (ordem.isEmpty())
        throw Erro(QStringLiteral("Escolha ao menos um quadro para o pacote."));
    for (int indice : ordem) {
        // The range is checked here, before abreModulo looks the index up.
        if (indice < 0 || indice >= ensino::quadros().size())
            throw Erro(QStringLiteral("Quadro desconhecido no pacote: %1.").arg(indice));
        std::unique_ptr<ModuloRelatorio> modulo = servico::abreModulo(indice, sessao);
        // abreModulo returns nothing for a statement not yet available, and the whole package is
        // refused.
        if (!modulo)
            throw Erro(QStringLiteral("O %1 ainda não está disponível nesta versão.").arg(ensino::quadros()[indice].barraTitulo));
        m_membros.push_back({indice, std::move(modulo), {}});
    }
}

PacoteQuadros::~PacoteQuadros() = default;

QList<int> PacoteQuadros::indices() const
{
    QList<int> lista;
    for (const Membro &m : m_membros)
        lista.append(m.indice);
    return lista;
}

void PacoteQuadros::executa(fb::Conexao &conexao, const QString &dataIniText, const QString &dataFimText,
                            const QDate &dataIni, const QDate &dataFim, int grUnidIndex, const Progresso &progresso,
                            const InteracaoAssinatura &interacao)
{
    for (Membro &m : m_membros) {
        // Clears the report of any earlier run, so a second executa does not keep old pages.
        m.preparado = {};
        m.modulo->grUnidIndex = grUnidIndex;
        // Every check runs before any generation, so a failing check stops the run before any
        // table is generated.
        m.modulo->confereDiario(conexao, dataFim);
    }
    {
        // The reading's scope ends before the printing begins; all generation shares this one
        // reading.
        Leitura leitura(conexao);
        const int total = this->total();
        for (int i = 0; i < total; ++i) {
            const Membro &m = m_membros[size_t(i)];
            const QString texto = QStringLiteral("Gerando %1 - %2 de %3, faltam %4")
                                      .arg(ensino::quadros()[m.indice].barraTitulo)
                                      .arg(i + 1)
                                      .arg(total)
                                      .arg(total - i - 1);
            if (progresso)
                progresso(texto);
            m.modulo->geraTabelas(leitura, m.modulo->parametros(dataIni, dataFim));
        }
    }

    bool semAssinaturas = false;
    QSet<QString> ditos;
    InteracaoAssinatura doPacote;
    if (interacao.perguntaDefinir)
        doPacote.perguntaDefinir = [&](const QString &pergunta) {
            // A refusal is remembered and answers every later question without asking. An
            // acceptance is not remembered, so the next question is still asked.
            if (semAssinaturas)
                return false;
            const bool definir = interacao.perguntaDefinir(pergunta);
            semAssinaturas = !definir;
            return definir;
        };
    if (interacao.avisa)
        doPacote.avisa = [&](const QString &texto) {
            // A text is passed on only the first time; repeats during the package are dropped.
            if (!ditos.contains(texto))
                interacao.avisa(texto);
            ditos.insert(texto);
        };
    for (Membro &m : m_membros) {
        m.modulo->definePeriodo(dataIniText, dataFimText);
        m.modulo->defineSaida(this);
        // imprime writes through m_atual, which points at a member only while that member's report
        // is printed.
        m_atual = &m;
        m.modulo->imprimeRelatorio(conexao, doPacote);
        m_atual = nullptr;
    }
    // Used later as the PDF's title.
    m_periodo = dataIniText + QStringLiteral(" até ") + dataFimText;
}

void PacoteQuadros::imprime(Relatorio &relatorio)
{
    // Stores the prepared report in the member being printed.
    m_atual->preparado = relatorio.prepara();
}

int PacoteQuadros::paginas() const
{
    int total = 0;
    for (const Membro &m : m_membros)
        total += m.preparado.paginas();
    return total;
}

void PacoteQuadros::gravaPdf(AlvoSaida &alvo) const
{
    DocumentoPdf documento(QStringLiteral("Quadros do Ensino - Período: ") + m_periodo);
    int primeira = 1;
    for (const Membro &m : m_membros) {
        const DescricaoQuadro &quadro = ensino::quadros()[m.indice];
        // A first statement of 3 pages covers pages 1 to 3, and the next one starts at page 4.
        const int ultima = primeira + m.preparado.paginas() - 1;
        documento.acrescenta(m.preparado, quadro.barraTitulo + QStringLiteral(" - ") + quadro.demonstrativo
                                              + QLatin1Char(' ') + paginasDoMarcador(primeira, ultima));
        primeira = ultima + 1;
    }
    documento.grava(alvo);
}

int PacoteQuadros::gravaPlanilha(AlvoSaida &alvo) const
{
    LivroPlanilha livro;
    for (const Membro &m : m_membros)
        livro.acrescenta(ensino::quadros()[m.indice].barraTitulo, m.preparado);
    livro.grava(alvo);
    return livro.folhas();
}

} // namespace ensino
