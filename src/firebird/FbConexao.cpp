/*
 * Opens, creates and closes a Firebird attachment and runs SQL on it through the engine's
 * interfaces. Connection state lives in a shared EstadoConexao, which Consulta and Comando objects
 * also hold. A connect or disconnect therefore swaps in a fresh state instead of changing the old
 * one, carrying only the SQL observer over. A statement runs in the transaction begun by
 * iniciaTransacao, or otherwise in one of its own that is committed on success and rolled back on
 * failure. interrompe cancels the running statement and makes the following ones refused.
 */
#include "firebird/FbConexao.h"

#include "firebird/FbComando.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbDiagnostico.h"
#include "firebird/FbErro.h"
#include "firebird/FbInterno.h"
#include "firebird/FbVigia.h"
#include "base/Win1252.h"

using namespace Firebird;

namespace ensino::fb {

namespace {

// A connection setting in the database's character set. The message names the setting and never
// shows its value: the password is one of them.
QByteArray textoDaConfiguracao(const QString &valor, const QString &configuracao)
{
    // Every text setting goes to the engine in Windows-1252. A character outside it raises Erro
    // naming only the setting, never its value.
    if (!cabeEmWin1252(valor))
        throw Erro(QStringLiteral("%1 tem um caractere que o conjunto de caracteres do banco de dados (Windows-1252) "
                                  "não representa.")
                       .arg(configuracao));
    return paraWin1252(valor);
}

// Database parameter block of a connection; the password goes only into this buffer.
IXpbBuilder *dpbDe(Status &st, const ParametrosConexao &p, bool criacao)
{
    // An empty or NONE character set is refused before anything reaches the engine.
    if (p.conjuntoCaracteres.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0 || p.conjuntoCaracteres.isEmpty())
        throw Erro(QStringLiteral("Conjunto de caracteres da conexão inválido: o banco é acessado em WIN1252."));
    // The settings are converted before the builder exists, so a refused value leaves nothing to
    // dispose of.
    const QByteArray usuario = textoDaConfiguracao(p.usuario, QStringLiteral("O usuário do banco de dados"));
    const QByteArray senha = textoDaConfiguracao(
        p.senha, QStringLiteral("A senha do banco de dados (chave Senha da seção [banco] do arquivo de configuração "
                                "do módulo)"));
    const QByteArray papel = textoDaConfiguracao(p.papel, QStringLiteral("O papel (role) do banco de dados"));
    // The caller must dispose of the returned builder.
    IXpbBuilder *dpb = mestre()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, usuario.constData());
    dpb->insertString(&st, isc_dpb_password, senha.constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, p.conjuntoCaracteres.toLatin1().constData());
    // The timeout is in seconds; conecta multiplies it by 1000 to compare with milliseconds.
    dpb->insertInt(&st, isc_dpb_connect_timeout, p.tempoLimite); // a server that does not answer the connect
    if (!papel.isEmpty())
        dpb->insertString(&st, isc_dpb_sql_role_name, papel.constData());
    // Only creation sets the database's own character set, the dialect and a 16 KiB page size.
    if (criacao) {
        dpb->insertString(&st, isc_dpb_set_db_charset, p.conjuntoCaracteres.toLatin1().constData());
        dpb->insertInt(&st, isc_dpb_sql_dialect, p.dialeto);
        dpb->insertInt(&st, isc_dpb_page_size, 16384);
        // Databases this program creates (demo year, test fixtures) are scratch copies:
        // asynchronous writes make loading them fast.
        dpb->insertInt(&st, isc_dpb_force_write, 0);
    }
    return dpb;
}

// Opening failed: what happened, in Portuguese; the engine's text follows only a cause we do not
// know. A failure that came when the time to answer ran out is the server that stopped answering.
ErroBanco erroDeConexao(const FbException &e, const ParametrosConexao &p, bool semResposta)
{
    const intptr_t *status = e.getStatus()->getErrors();
    // When the wait ran out, SemResposta replaces the cause read from the status vector.
    const CausaErroBanco causa = semResposta ? CausaErroBanco::SemResposta : causaErro(status);
    QString mensagem = fraseConexao(causa, p.banco, p.usuario, p.tempoLimite);
    // fraseConexao returns an empty text for a cause it has no sentence for, and then the generic
    // text with the engine's message is used.
    if (mensagem.isEmpty())
        mensagem = QStringLiteral("Não foi possível abrir o banco de dados \"%1\".\n%2").arg(p.banco, textoMotor(e));
    return ErroBanco(mensagem, {}, int(isc_sqlcode(status)), causa);
}

} // namespace

// Starts with an empty state, so every method can dereference m_estado without a check.
Conexao::Conexao() : m_estado(std::make_shared<EstadoConexao>()) {}

Conexao::~Conexao() = default;

void Conexao::conecta(const ParametrosConexao &parametros)
{
    // A current attachment is closed first, so a failed conecta leaves the connection closed.
    desconecta();
    Status st;
    IXpbBuilder *dpb = dpbDe(st, parametros, false);
    const QByteArray caminho = paraWin1252(parametros.banco);
    QElapsedTimer relogio;
    relogio.start();
    try {
        IProvider *provedor = mestre()->getDispatcher();
        IAttachment *anexo = nullptr;
        try {
            anexo = provedor->attachDatabase(&st, caminho.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        } catch (...) {
            // The dispatcher is released whether attachDatabase returns or throws.
            provedor->release();
            throw;
        }
        provedor->release();
        // A new state replaces the old one instead of filling it in. Consulta and Comando objects
        // made earlier keep the previous state, and only the observer moves over. The interrupt
        // flag starts cleared in the new state.
        ObservadorSql observador = std::move(m_estado->observador);
        m_estado = std::make_shared<EstadoConexao>();
        m_estado->observador = std::move(observador);
        m_estado->parametros = parametros;
        m_estado->anexo = anexo;
        dpb->dispose();
    } catch (const FbException &e) {
        dpb->dispose();
        // A failure counts as no answer when it came at the timeout less half a second or later.
        // With tempoLimite 10, an error after 9.5 s or more becomes SemResposta, while one after 2
        // s keeps the engine's cause.
        throw erroDeConexao(e, parametros, relogio.elapsed() >= qint64(parametros.tempoLimite) * 1000 - 500);
    }
}

void Conexao::criaBanco(const ParametrosConexao &parametros)
{
    Status st;
    IXpbBuilder *dpb = dpbDe(st, parametros, true);
    const QByteArray caminho = paraWin1252(parametros.banco);
    IProvider *provedor = mestre()->getDispatcher();
    try {
        IAttachment *anexo =
            provedor->createDatabase(&st, caminho.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        // The new database is detached at once, so criaBanco leaves no attachment open.
        anexo->detach(&st);
        provedor->release();
        dpb->dispose();
    } catch (const FbException &e) {
        provedor->release();
        dpb->dispose();
        const intptr_t *status = e.getStatus()->getErrors();
        // Unlike an opening failure, this error also carries erroSistema of the status vector.
        throw ErroBanco(QStringLiteral("Não foi possível criar o banco de dados \"%1\".\n%2").arg(parametros.banco, textoMotor(e)),
                        {}, int(isc_sqlcode(status)), causaErro(status), erroSistema(status));
    }
}

void Conexao::desconecta()
{
    // fecha runs only on an open attachment, and the state is then replaced as in conecta, keeping
    // the observer.
    if (m_estado->anexo) {
        m_estado->fecha();
        ObservadorSql observador = std::move(m_estado->observador);
        m_estado = std::make_shared<EstadoConexao>();
        m_estado->observador = std::move(observador);
    }
}

bool Conexao::conectada() const
{
    return m_estado->anexo != nullptr;
}

const ParametrosConexao &Conexao::parametros() const
{
    return m_estado->parametros;
}

static void exigeConexao(const EstadoConexao &e)
{
    if (!e.anexo)
        throw Erro(QStringLiteral("A conexão com o banco de dados não está aberta."));
    // The flag lives in the state, so after interrompe every statement is refused until conecta or
    // desconecta makes a new state; a global stop refuses it too.
    if (e.interrompida.load() || tudoInterrompido())
        throw ErroBanco(QStringLiteral("A operação no banco de dados foi cancelada."));
}

qint64 Conexao::executa(const QString &sql, const QVariantList &parametros)
{
    exigeConexao(*m_estado);
    const ChamadaVigiada chamada(*m_estado);
    EstadoConexao &c = *m_estado;
    QElapsedTimer relogio;
    relogio.start();
    // propria is non-null only when no transaction is open. It is committed after the statement,
    // or rolled back when anything throws.
    ITransaction *propria = c.transacao ? nullptr : c.novaTransacao();
    ITransaction *t = c.transacao ? c.transacao : propria;
    IStatement *stmt = nullptr;
    try {
        stmt = preparaSql(c, t, sql);
        Entrada entrada;
        entrada.prepara(stmt);
        entrada.preenche(c, t, parametros, sql);
        Saida saida;
        saida.prepara(stmt);
        Status st;
        qint64 afetadas = 0;
        try {
            // Output metadata and a buffer are passed too, so a statement that returns one row has
            // somewhere to put it; executa does not read that row.
            stmt->execute(&st, t, entrada.meta, entrada.buffer.data(), saida.meta, saida.buffer.data());
            afetadas = qint64(stmt->getAffectedRecords(&st));
        } catch (const FbException &e) {
            lancaErro(e, sql);
        }
        // The statement is released before the commit. The observer is told only on success, with
        // the elapsed time and the row count.
        liberaComando(stmt);
        confirmaTransacao(propria);
        c.relata(sql, relogio, afetadas);
        return afetadas;
    } catch (const FbException &e) { // the metadata of a statement stopped by Conexao::interrompe
        liberaComando(stmt);
        desfazTransacao(propria);
        lancaErro(e, sql);
    } catch (...) {
        liberaComando(stmt);
        desfazTransacao(propria);
        throw;
    }
}

Consulta Conexao::consulta(const QString &sql, const QVariantList &parametros)
{
    exigeConexao(*m_estado);
    const ChamadaVigiada chamada(*m_estado);
    // The cursor state holds the connection state, so the cursor stays valid after a reconnect
    // swaps m_estado.
    auto cursor = std::make_unique<EstadoCursor>();
    cursor->conexao = m_estado;
    cursor->sql = sql;
    cursor->relogio.start();
    EstadoConexao &c = *m_estado;
    if (!c.transacao)
        cursor->propria = c.novaTransacao();
    ITransaction *t = c.transacao ? c.transacao : cursor->propria;
    cursor->comando = preparaSql(c, t, sql);
    Entrada entrada;
    Status st;
    try {
        entrada.prepara(cursor->comando);
        entrada.preenche(c, t, parametros, sql);
        cursor->saida.prepara(cursor->comando);
        const unsigned tipo = cursor->comando->getType(&st);
        // A SELECT opens a cursor to be read row by row. Any other statement runs now, and when it
        // has output columns, its one row is already in the output buffer, marked by linhaUnica.
        if (tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd) {
            cursor->cursor = cursor->comando->openCursor(&st, t, entrada.meta, entrada.buffer.data(),
                                                         cursor->saida.meta, 0);
        } else {
            cursor->comando->execute(&st, t, entrada.meta, entrada.buffer.data(), cursor->saida.meta,
                                     cursor->saida.buffer.data());
            cursor->linhaUnica = cursor->saida.colunas.size() > 0;
        }
    } catch (const FbException &e) {
        lancaErro(e, sql);
    }
    return Consulta(std::move(cursor));
}

Comando Conexao::prepara(const QString &sql)
{
    exigeConexao(*m_estado);
    const ChamadaVigiada chamada(*m_estado);
    auto estado = std::make_unique<EstadoComando>();
    estado->conexao = m_estado;
    estado->sql = sql;
    EstadoConexao &c = *m_estado;
    // Preparing needs a transaction; a temporary one is committed right after, and the prepared
    // statement outlives it.
    ITransaction *propria = c.transacao ? nullptr : c.novaTransacao();
    try {
        estado->comando = preparaSql(c, c.transacao ? c.transacao : propria, sql);
        estado->entrada.prepara(estado->comando);
        confirmaTransacao(propria);
    } catch (const FbException &e) {
        desfazTransacao(propria);
        lancaErro(e, sql);
    } catch (...) {
        desfazTransacao(propria);
        throw;
    }
    return Comando(std::move(estado));
}

void Conexao::iniciaTransacao(Isolamento isolamento)
{
    exigeConexao(*m_estado);
    const ChamadaVigiada chamada(*m_estado);
    // Transactions do not nest: a second begin is refused while one is open.
    if (m_estado->transacao)
        throw Erro(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    m_estado->transacao = m_estado->novaTransacao(isolamento);
}

void Conexao::confirma()
{
    const ChamadaVigiada chamada(*m_estado);
    // Commits the open transaction with the same helper the statements use for their own.
    confirmaTransacao(m_estado->transacao);
}

void Conexao::desfaz()
{
    const ChamadaVigiada chamada(*m_estado);
    desfazTransacao(m_estado->transacao);
}

bool Conexao::emTransacao() const
{
    return m_estado->transacao != nullptr;
}

void Conexao::defineObservador(ObservadorSql observador)
{
    m_estado->observador = std::move(observador);
}

void Conexao::interrompe()
{
    EstadoConexao &c = *m_estado;
    // The flag is set before the cancel, and even with no attachment, so exigeConexao refuses the
    // next statement.
    c.interrompida.store(true);
    if (!c.anexo)
        return;
    Status st;
    try {
        // fb_cancel_raise makes the statement running on this attachment fail with a cancel error.
        c.anexo->cancelOperation(&st, fb_cancel_raise);
    } catch (const FbException &) {
        // no statement running at this moment: the next one is refused (exigeConexao)
    }
}

void interrompeTodas()
{
    interrompeTudo();
}

} // namespace ensino::fb
