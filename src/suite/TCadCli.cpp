/*
 * Keeps one connection's entity context: the entity number, the SET_CONTEXTO call, and values of
 * the CADCLI record. refreshConnection drives it by storing the number, setting the context and
 * reloading the record. EstruturaDB decides lazily whether the database has entity numbers, and DB
 * and FiltraDB build each query's filter from that answer. TRAVA, TRAVADIARIO and
 * RETORNA_PARAMETRO keep what they read in fields for later calls.
 */
#include "suite/TCadCli.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"

namespace ensino {

namespace {
// A structure version at or above this makes DB() return the entity number; below it DB() gives -1
// and queries stay unfiltered.
constexpr int kPrimeiraVersaoMultiEntidade = 15344;
constexpr int kObjetoDesconhecido = -204; // the engine's answer when SET_CONTEXTO is not in the database
} // namespace

TCadCli::TCadCli(fb::Conexao &conexao, int db) : m_conexao(conexao), m_db(db)
{
    refreshConnection(db);
}

void TCadCli::refreshConnection(int db)
{
    m_db = db;
    // A negative number also clears the cached version so EstruturaDB queries VERSAO again; a
    // non-negative one keeps it.
    if (db < 0)
        m_nroScript = -1; // the structure version is read again at the next use
    // (a closed connection is not reopened here: the data module owns it and keeps it open)
    if (m_conexao.conectada()) {
        setContextoDB(m_conexao);
        CarregaCadCli();
    }
}

void TCadCli::setContextoDB(fb::Conexao &conexao)
{
    if (!conexao.conectada())
        return;
    try {
        // The number goes in as text: db 3 gives SET_CONTEXTO('_DB', '3').
        conexao.executa(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '%1');").arg(m_db));
    } catch (const fb::ErroBanco &e) {
        // databases without the procedure keep working; any other failure (the procedure refused the
        // entity, access denied) leaves the entity unknown and is the caller's to report
        if (e.sqlcode() != kObjetoDesconhecido)
            throw;
    }
}

bool TCadCli::EstruturaDB()
{
    // VERSAO is queried only while m_nroScript is -1 or less; an empty table leaves it at -1, so
    // the query repeats on the next call and the answer stays false.
    if (m_conexao.conectada() && m_nroScript <= -1) {
        m_estruturaDB = false;
        auto q = m_conexao.consulta(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
        if (q.proxima()) {
            m_nroScript = int(q.inteiro(QStringLiteral("NROSCRIPT")));
            m_estruturaDB = m_nroScript >= kPrimeiraVersaoMultiEntidade;
        }
    }
    return m_estruturaDB;
}

int TCadCli::DB()
{
    // -1 means no entity filter, either because the structure predates entity numbers or because
    // no entity was set yet (m_db -1).
    return EstruturaDB() ? m_db : -1;
}

// Alias "B", type "AND" and db 3 give "  AND B.DB = 3 "; with db -1 the result is empty and the
// query is left unfiltered.
QString TCadCli::FiltraDB(const QString &alias, const QString &tipoFiltro)
{
    const int db = DB();
    if (db == -1)
        return {};
    QString r = QStringLiteral(" ");
    if (!tipoFiltro.trimmed().isEmpty())
        r += QLatin1Char(' ') + tipoFiltro.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        r += alias.trimmed() + QLatin1Char('.');
    return r + QStringLiteral("DB = ") + QString::number(db) + QLatin1Char(' ');
}

void TCadCli::CarregaCadCli()
{
    const QString base = QStringLiteral("select est, mexer, cgc, SEMXML, clnt1, CICLO_PPA, CONTROLE_RESERVA, cid, CGC, "
                                        "ENDERE, PCASP, CIDADE_IBGE");
    try {
        // The probe only checks that every listed column exists and is closed unread; any Erro it
        // raises leads to the column check below.
        m_conexao.consulta(base + QStringLiteral(" from cadcli ") + FiltraDB({}, QStringLiteral("WHERE"))).fecha();
    } catch (const Erro &) {
        // an older database: the columns it lacks are added (only those, so that a refusal of the
        // database reaches the caller instead of passing for a column that is already there)
        QStringList existentes;
        auto c = m_conexao.consulta(
            QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CADCLI'"));
        while (c.proxima())
            existentes << c.texto(QStringLiteral("NOME"));
        c.fecha();
        // Each of these four columns is added only when absent; when the probe failed for another
        // reason nothing is added, and the record query below raises that error.
        for (const auto &[coluna, sql] : {std::pair{"SEMXML", "ALTER TABLE CADCLI ADD SEMXML VARCHAR(1);"},
                                          std::pair{"CICLO_PPA", "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER;"},
                                          std::pair{"PCASP", "ALTER TABLE CADCLI ADD PCASP VARCHAR(1);"},
                                          std::pair{"CIDADE_IBGE", "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7);"}})
            if (!existentes.contains(QLatin1String(coluna)))
                m_conexao.executa(QString::fromLatin1(sql));
    }
    auto q = m_conexao.consulta(base + QStringLiteral(",CARREGA_XML from cadcli ")
                                + FiltraDB({}, QStringLiteral("WHERE")));
    // Without a row for this entity, every cached value stays as it was before the call.
    if (!q.proxima())
        return;
    // A flag is true only for exactly "S"; NULL, "N" or "s" give false.
    auto sim = [&](const char *c) { return q.texto(QString::fromLatin1(c)) == QLatin1String("S"); };
    m_estado = q.texto(QStringLiteral("EST"));
    m_exercicio = q.texto(QStringLiteral("MEXER"));
    m_cnpj = q.texto(QStringLiteral("CGC"));
    m_semXml = sim("SEMXML");
    m_clnt1 = q.texto(QStringLiteral("CLNT1"));
    m_cicloPpa = int(q.inteiro(QStringLiteral("CICLO_PPA")));
    m_controleReserva = sim("CONTROLE_RESERVA");
    m_cidade = q.texto(QStringLiteral("CID"));
    m_endereco = q.texto(QStringLiteral("ENDERE"));
    m_pcasp = sim("PCASP");
    m_cidadeIbge = q.texto(QStringLiteral("CIDADE_IBGE"));
    m_carregaXml = sim("CARREGA_XML");
    q.fecha();
}

QString TCadCli::leColuna(const QString &sql, const QString &coluna)
{
    if (!m_conexao.conectada())
        return {};
    auto q = m_conexao.consulta(sql);
    // Only the first row's column is read; no row, or a closed connection, gives an empty string.
    return q.proxima() ? q.texto(coluna) : QString();
}

QString TCadCli::Empresa()
{
    return leColuna(QStringLiteral("select empresa from cadcli ") + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")),
                    QStringLiteral("empresa"));
}

QString TCadCli::EmpresaTipo()
{
    // The filter is appended with AND to the join's ON condition, on alias B, the CADCLI side.
    return leColuna(QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa ")
                        + FiltraDB(QStringLiteral("B"), QStringLiteral("AND")),
                    QStringLiteral("Tipo"));
}

QString TCadCli::CHAVE()
{
    return leColuna(QStringLiteral("select CHAVE FROM CADCLI ") + FiltraDB({}, QStringLiteral("WHERE")),
                    QStringLiteral("CHAVE"));
}

QString TCadCli::GetCampo(const QString &campo)
{
    if (!m_conexao.conectada())
        return {};
    auto q = m_conexao.consulta(QStringLiteral("select * from cadcli ") + FiltraDB({}, QStringLiteral("WHERE")));
    // The column is checked against the result before any row is read, so an absent field raises
    // the message even when the table has no row.
    if (!q.colunas().contains(campo, Qt::CaseInsensitive))
        throw Erro(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.")
                   + QStringLiteral("\r\n")
                   + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    return q.proxima() ? q.texto(campo) : QString();
}

void TCadCli::SetCampo(const QString &campo, const QString &valor)
{
    if (!m_conexao.conectada())
        return;
    // The column name is the caller's own constant; the value travels as a parameter.
    if (valor.isEmpty())
        m_conexao.executa(QStringLiteral("UPDATE CADCLI SET ") + campo + QStringLiteral(" = NULL ")
                          + FiltraDB({}, QStringLiteral("WHERE")));
    else
        m_conexao.executa(QStringLiteral("UPDATE CADCLI SET ") + campo + QStringLiteral(" = ? ")
                              + FiltraDB({}, QStringLiteral("WHERE")),
                          {valor});
}

QString TCadCli::TRAVA()
{
    // Cached only once non-blank, so a blank TRAVA is read again on each call; setTRAVA writes the
    // column but leaves this cache as it was.
    if (m_trava.trimmed().isEmpty())
        m_trava = leColuna(QStringLiteral("select TRAVA FROM CADCLI ") + FiltraDB({}, QStringLiteral("WHERE")),
                           QStringLiteral("TRAVA"));
    return m_trava;
}

QString TCadCli::TRAVADIARIO()
{
    if (m_travaDiario.trimmed().isEmpty())
        m_travaDiario = leColuna(QStringLiteral("select TRAVADIARIO FROM CADCLI ") + FiltraDB({}, QStringLiteral("WHERE")),
                                 QStringLiteral("TRAVADIARIO"));
    return m_travaDiario;
}

QString TCadCli::RETORNA_PARAMETRO(const QString &modulo, const QString &parametro)
{
    if (!m_conexao.conectada())
        return {};
    // All rows for the entity are loaded into m_config once; later calls, for any module, read
    // only the hash.
    if (!m_configCarregada) {
        auto q = m_conexao.consulta(QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_VEXA A ")
                                    + FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")));
        while (q.proxima()) {
            const QString chave = q.texto(QStringLiteral("MODULO")) + QLatin1Char(';') + q.texto(QStringLiteral("PARAMETRO"));
            // For a duplicate module;parameter pair, the first row returned wins.
            if (!m_config.contains(chave))
                m_config.insert(chave, q.texto(QStringLiteral("VALOR")));
        }
        m_configCarregada = true;
    }
    // An unknown pair gives an empty string; values are trimmed when returned, not when stored.
    return m_config.value(modulo + QLatin1Char(';') + parametro).trimmed();
}

} // namespace ensino
