/*
 * Runs the module's side of the session hand-over. MODULO_LIBERADO finds the suite's socket for
 * the window class and checks the peer's user. trocaRegistros then sends the enciphered request
 * and reads one framed answer, which WMCopyData deciphers into m_resultado. The cipher is built
 * from the secrets file only after the peer is found. m_pedido keeps the request so the answer's
 * echo can be checked against it. executaHandover wraps one run and returns the result, and every
 * failure ends as a refusal with its message shown.
 */
#include "handover/KTQModulo.h"

#include "handover/CredencialPar.h"
#include "base/Erro.h"
#include "base/Mensagens.h"
#include "handover/PastaExecucao.h"
#include "handover/QuadroLocal.h"
#include "handover/RegistroPedido.h"
#include "handover/RegistroResposta.h"
#include "handover/SegredosHandover.h"
#include "base/Win1252.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QTextStream>

namespace ensino {

namespace {

const QString kModuloPrincipal =
    QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
const QString kSemPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
const QString kEntreComUsuario =
    QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!");

// A number no other start shares while this one runs: the process id and a random part.
QByteArray novoHandle()
{
    const quint64 aleatorio = QRandomGenerator::system()->bounded(1000000u);
    // Example: process id 4321 and random part 57 give 4321000057. The random part stays below
    // 1000000, so it never reaches the next process id's range.
    return QByteArray::number(quint64(QCoreApplication::applicationPid()) * 1000000u + aleatorio);
}

SegredosHandover segredos(Mensagens &mensagens)
{
    std::optional<SegredosHandover> s;
    try {
        s = SegredosHandover::carrega();
    } catch (const Erro &e) {
        mensagens.aviso(QStringLiteral("Atenção"), e.mensagem(), IconeMensagem::Aviso);
        throw;
    }
    if (!s) {
        // the suite's refusal stays as it is; what is missing goes to the error output
        QTextStream(stderr) << QStringLiteral("Arquivo de configuração da passagem de sessão não encontrado: \"%1\". "
                                              "Ele deve pertencer a este usuário e só ele pode lê-lo (chmod 600), com "
                                              "a seção [handover] e as chaves Chave, ChavePadrao e "
                                              "TextoVerificacao.\n")
                                   .arg(SegredosHandover::caminhoArquivo());
        throw Erro(QStringLiteral("Sem o arquivo de configuração da passagem de sessão."));
    }
    return *s;
}

} // namespace

TfrmKTQModulo::TfrmKTQModulo(QStringList argumentos, Mensagens &mensagens, std::chrono::milliseconds limite)
    : m_argumentos(std::move(argumentos)), m_mensagens(mensagens), m_limite(limite), m_handle(novoHandle())
{
}

TfrmKTQModulo::~TfrmKTQModulo() = default;

QString TfrmKTQModulo::codigoSistema(const QString &nomeExecutavel)
{
    return nomeExecutavel.compare(QLatin1String("ENSINOCORVEX.EXE"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("19")
        : QStringLiteral("0");
}

QString TfrmKTQModulo::classeJanela() const
{
    // The first argument ZORM selects the other window class, and with it another socket name in
    // the runtime folder.
    return !m_argumentos.isEmpty() && m_argumentos.first() == QLatin1String("ZORM")
        ? QStringLiteral("TFrmPrincipalCI")
        : QStringLiteral("TFrmPrincipalVEXA8");
}

void TfrmKTQModulo::avisa(const QString &texto)
{
    m_mensagens.aviso(QStringLiteral("Atenção"), texto, IconeMensagem::Aviso);
}

bool TfrmKTQModulo::MODULO_LIBERADO()
{
    // respondido and permitido start false on each run, so a suite that never answers leaves
    // permission refused.
    m_resultado.respondido = false;
    m_resultado.permitido = false;
    try {
        const auto caminho = socketDaSuite(classeJanela());
        QLocalSocket socket;
        if (caminho)
            socket.connectToServer(*caminho);
        // The wait for the connection uses the whole limit. trocaRegistros starts its own deadline
        // afterwards, so sending and receiving get the full limit again.
        const bool achou = caminho && socket.waitForConnected(int(m_limite.count()))
            && parEhMesmoUsuario(socket.socketDescriptor());
        if (achou) {
            trocaRegistros(socket);
        } else {
            avisa(kModuloPrincipal);
            m_resultado.autenticado = false;
            m_resultado.respondido = true;
        }

        // Authenticated and permitted opens the module. Authenticated but not permitted shows the
        // permission message. Not authenticated shows it too, after any message already shown,
        // such as the not-found one above.
        bool liberado = m_resultado.autenticado;
        if (m_resultado.autenticado && !m_resultado.permitido) {
            avisa(kSemPermissao);
            liberado = false;
        }
        if (!m_resultado.autenticado)
            avisa(kSemPermissao);
        m_resultado.liberado = liberado;
    } catch (...) {
        avisa(kModuloPrincipal);
        m_resultado.liberado = false;
    }
    return m_resultado.liberado;
}

// Sends the request and handles the answer. No answer before the time limit leaves the user
// unauthenticated; part of an answer is an error.
void TfrmKTQModulo::trocaRegistros(QLocalSocket &socket)
{
    const QDeadlineTimer prazo(m_limite);
    const SegredosHandover s = segredos(m_mensagens);
    // Built afresh on each exchange: the default key from the secrets, then the key that takes its
    // place while it is non-empty.
    m_cripAutentica.emplace(s.chavePadrao);
    m_cripAutentica->setKey(s.chave);

    const QByteArray sistema =
        paraWin1252(codigoSistema(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    // The verification text is followed by the handle. For example, 18 characters plus a 10-digit
    // handle make 28 bytes, which is 56 hex characters, within the field's 100.
    m_pedido = RegistroPedido{m_handle, s.verificacao + m_handle, sistema}.monta(*m_cripAutentica);
    if (!QuadroLocal::envia(socket, m_pedido, prazo))
        throw Erro(QStringLiteral("Não foi possível enviar o pedido ao Módulo Principal."));

    const QuadroLocal resposta = QuadroLocal::recebe(socket, prazo);
    if (resposta.estado == QuadroLocal::Estado::Invalido)
        throw Erro(QStringLiteral("Resposta incompleta do Módulo Principal."));
    // A Nada state means no answer within the limit or a peer that closed. It returns without
    // touching the result, leaving the user unauthenticated.
    if (resposta.estado == QuadroLocal::Estado::Completo)
        WMCopyData(resposta.dados);
}

void TfrmKTQModulo::WMCopyData(const QByteArray &resposta)
{
    m_resultado.respondido = true;
    const RegistroResposta r = RegistroResposta::le(resposta, *m_cripAutentica);
    // The request is read back through the same cipher, so the echo is compared with the
    // verification text as the field kept it.
    const RegistroPedido pedido = RegistroPedido::le(m_pedido, *m_cripAutentica);
    if (r.eco != pedido.verificacao) {
        m_resultado.autenticado = false;
        avisa(kModuloPrincipal);
    } else if (r.logado == "F") {
        m_resultado.autenticado = false;
        avisa(kEntreComUsuario);
    } else {
        m_resultado.autenticado = true;
    }
    m_resultado.login = deWin1252(r.login);
    m_resultado.usuario = deWin1252(r.usuario);
    m_resultado.codigo = deWin1252(r.codigo);
    m_resultado.baseEntidade = deWin1252(r.baseEntidade);
    // The identity fields are copied even when authentication failed. Only a permissao equal to T
    // grants permission.
    m_resultado.permitido = r.permissao == "T";
}

ResultadoHandover executaHandover(const QStringList &argumentos, Mensagens &mensagens,
                                  std::chrono::milliseconds limite)
{
    // every failure of the exchange is shown by MODULO_LIBERADO and refuses the start
    TfrmKTQModulo modulo(argumentos, mensagens, limite);
    modulo.MODULO_LIBERADO();
    return modulo.resultado();
}

} // namespace ensino
