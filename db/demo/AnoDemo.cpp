/*
 * Builds a complete demo year in a folder. criaAnoDemo validates the options and checks any
 * existing target. It reserves the INI and the database as targets of one LoteSaida and builds the
 * schema at the database's private path. Then it fills the entity, units, signatures, reference
 * tables and journal, and only afterwards writes the INI and concludes the batch. The
 * ResultadoDemo fills up along the way: first the paths, then carregaDiario's row count and
 * journal time, and last the total time.
 */
#include "db/demo/AnoDemo.h"

#include "db/BancoAno.h"
#include "db/demo/DiarioEnchimento.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Entidade.h"
#include "db/demo/GravadorDiario.h"
#include "db/demo/IniDemo.h"
#include "db/demo/TabelasReferencia.h"
#include "suite/ArquivoIni.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"
#include "base/FormatoBrasil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace ensino::db::demo {

namespace {

constexpr int anoMinimo = 2000;
constexpr int anoMaximo = 2099;
constexpr qint64 lancamentosMaximo = 2'000'000'000; // journal IDs are INTEGER
// XORed into the seed so that the filler receives a seed different from the core's for the same
// options.
constexpr quint64 misturaEnchimento = 0x9E3779B97F4A7C15ull;

// Checks the year range, then the upper cap, then the core minimum; the first failure raises Erro.
void validaOpcoes(const OpcoesDemo &o)
{
    if (o.ano < anoMinimo || o.ano > anoMaximo)
        throw Erro(QStringLiteral("Ano inválido: %1. Informe um exercício entre %2 e %3.").arg(o.ano).arg(anoMinimo).arg(anoMaximo));
    if (o.lancamentos > lancamentosMaximo)
        throw Erro(QStringLiteral("Número de lançamentos grande demais: %1 (no máximo %2).")
                       .arg(brasil::inteiro(o.lancamentos), brasil::inteiro(lancamentosMaximo)));
    const qint64 minimo = minimoDeLancamentos();
    if (o.lancamentos < minimo)
        throw Erro(QStringLiteral("O exercício de demonstração precisa de pelo menos %1 lançamentos (pedidos: %2).")
                       .arg(brasil::inteiro(minimo), brasil::inteiro(o.lancamentos)));
}

// Only the database path and the password are set; every other field keeps its default.
fb::ParametrosConexao parametros(const QString &banco)
{
    fb::ParametrosConexao p;
    p.banco = banco;
    p.senha = QStringLiteral("trub");
    return p;
}

// The journal's secondary indexes (account, date, revenue code), switched off while the rows are
// loaded: rebuilding them once afterwards is much faster than keeping them up to date row by row.
QStringList indicesDoDiario(fb::Conexao &c)
{
    QStringList nomes;
    // Only active indexes are listed, so turning them back on restores exactly the set that was
    // on; unique and foreign-key indexes stay active throughout.
    auto q = c.consulta(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES "
                                       "WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND COALESCE(RDB$UNIQUE_FLAG, 0) = 0 "
                                       "AND RDB$FOREIGN_KEY IS NULL AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0"));
    while (q.proxima())
        nomes << q.texto(QStringLiteral("NOME"));
    return nomes;
}

void ativaIndices(fb::Conexao &c, const QStringList &indices, bool ativos)
{
    for (const QString &indice : indices)
        c.executa(QStringLiteral("ALTER INDEX %1 %2").arg(indice, ativos ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
}

void carregaDiario(fb::Conexao &c, const OpcoesDemo &o, ResultadoDemo &r)
{
    QElapsedTimer relogio;
    // The timing also covers switching the indexes off and rebuilding them, not just the inserts.
    relogio.start();
    const QStringList indices = indicesDoDiario(c);
    ativaIndices(c, indices, false);
    GravadorDiario gravador(c);
    const DestinoLancamento destino = [&gravador](const Lancamento &l) { gravador.grava(l); };
    const qint64 nucleo = minimoDeLancamentos();
    const qint64 enchimento = o.lancamentos - nucleo;
    // When filler rows exist, the core is called with 1 - parteDoEnchimento instead of 1.0. When
    // the requested count equals the minimum, enchimento is 0 and the core gets 1.0.
    lancaNucleo(destino, o.ano, o.semente, enchimento > 0 ? 1.0 - parteDoEnchimento : 1.0);
    lancaEnchimento(destino, enchimento, o.ano, o.semente ^ misturaEnchimento);
    // Rows are confirmed before the indexes are reactivated, so each index is rebuilt once over
    // the loaded rows.
    gravador.confirma();
    ativaIndices(c, indices, true);
    // The count reported is what the writer stored, not the count requested.
    r.lancamentos = gravador.gravados();
    r.segundosDiario = double(relogio.nsecsElapsed()) / 1e9;
}

// A folder that already holds a year is replaced only when asked, and never while another program
// has its database open.
void verificaPasta(const QString &pasta, const QString &ini, const QString &banco, bool substituir)
{
    if (!substituir && QFile::exists(ini))
        throw Erro(QStringLiteral("A pasta \"%1\" já tem o arquivo de configuração da suíte \"%2\". Use --substituir "
                                  "para trocá-lo pelo do exercício de demonstração.")
                       .arg(pasta, ini));
    if (!substituir && QFile::exists(banco))
        throw Erro(QStringLiteral("O banco de dados \"%1\" já existe. Remova-o ou use --substituir para gerar um novo "
                                  "exercício de demonstração no lugar dele.")
                       .arg(banco));
    // With no database file there is nothing to probe.
    if (!QFileInfo(banco).isFile())
        return;
    // A trial connection shows whether another program holds the file. Only the in-use cause is
    // rethrown; any other connection error is ignored, because the file is about to be replaced.
    try {
        fb::Conexao c;
        c.conecta(parametros(banco));
    } catch (const fb::ErroBanco &e) {
        if (e.causa() == fb::CausaErroBanco::EmUso)
            throw;
    }
}

} // namespace

qint64 minimoDeLancamentos()
{
    // Computed on the first call and reused afterwards.
    static const qint64 n = linhasDoNucleo();
    return n;
}

ResultadoDemo criaAnoDemo(const OpcoesDemo &opcoes)
{
    validaOpcoes(opcoes);
    QElapsedTimer relogio;
    relogio.start();
    const QString base = QDir(opcoes.pasta).absolutePath();
    ResultadoDemo r;
    // Example: pasta /dados with ano 2024 gives /dados/ARQ2024/VEXA2024.FDB.
    r.banco = QStringLiteral("%1/ARQ%2/VEXA%2.FDB").arg(base).arg(opcoes.ano);
    r.ini = arquivoNaPasta(base + QLatin1Char('/'), QStringLiteral("VEXA.INI"));
    // The folder is checked before any target is reserved.
    verificaPasta(base, r.ini, r.banco, opcoes.substituir);

    // The database is built by the engine in the gate's private folder beside its target, and the
    // INI and the database are renamed into place together.
    LoteSaida lote;
    AlvoSaida &ini = lote.reserva(r.ini, TipoSaida::Ini);
    AlvoSaida &banco = lote.reserva(r.banco, TipoSaida::Banco);
    // The engine works on the gate's private path for the database, not on r.banco itself.
    const fb::ParametrosConexao p = parametros(banco.caminhoProprio());
    try {
        criaBancoAno(p);
        fb::Conexao c;
        c.conecta(p);
        gravaEntidade(c, opcoes.ano);
        gravaUnidadesGestoras(c, opcoes.ano);
        gravaAssinaturas(c);
        gravaTabelasReferencia(c, opcoes.ano);
        carregaDiario(c, opcoes, r);
    } catch (const fb::ErroBanco &e) {
        // Errors without an operating-system code pass through unchanged; the others become an
        // Erro that names the final database path and the system cause.
        if (e.erroSistema() == 0)
            throw;
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                       .arg(caminhoLegivel(r.banco), causaSistema(e.erroSistema())));
    }
    // The INI is written only after the whole database is filled, and conclui then moves both into
    // place; an exception before this point leaves conclui uncalled.
    ini.grava(textoIniDemo(base, opcoes.ano));
    lote.conclui();
    r.segundosTotal = double(relogio.nsecsElapsed()) / 1e9;
    return r;
}

} // namespace ensino::db::demo
