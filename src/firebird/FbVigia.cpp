#include "firebird/FbVigia.h"

#include "files/DestinoSaida.h"
#include "firebird/FbInterno.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Firebird;

namespace ensino::fb {

namespace {

using Relogio = std::chrono::steady_clock;

// After the cancel, how long a call may still take before its connection is closed.
constexpr auto kTolerancia = std::chrono::seconds(3);

bool remoto(const QString &banco)
{
    return caminhoDoBanco(banco) != banco;
}

void cancela(IAttachment *anexo, int tipo)
{
    Status st;
    try {
        anexo->cancelOperation(&st, tipo);
    } catch (const FbException &) {
        // nothing running on it at this moment, or the connection is gone already
    }
}

} // namespace

// The calls being watched (a list through the calls themselves: registering one allocates nothing)
// and the thread that watches them, started with the first.
struct Vigia {
    std::mutex trava;
    std::condition_variable mudou;
    ChamadaVigiada *primeira = nullptr;
    Relogio::time_point acordaEm = Relogio::time_point::max(); // when the thread looks again
    std::atomic_bool encerrando{false};
    bool rodando = false;

    void registra(ChamadaVigiada &c)
    {
        const std::lock_guard<std::mutex> t(trava);
        c.m_proxima = primeira;
        if (primeira)
            primeira->m_anterior = &c;
        primeira = &c;
        if (!rodando) {
            rodando = true;
            std::thread([this] { acompanha(); }).detach();
        }
        if (c.m_prazo < acordaEm) // the thread would look too late
            mudou.notify_one();
    }

    void esquece(ChamadaVigiada &c)
    {
        const std::lock_guard<std::mutex> t(trava);
        (c.m_anterior ? c.m_anterior->m_proxima : primeira) = c.m_proxima;
        if (c.m_proxima)
            c.m_proxima->m_anterior = c.m_anterior;
    }

    // Every call being watched cancelled, every later statement refused.
    void interrompe()
    {
        const std::lock_guard<std::mutex> t(trava);
        encerrando.store(true);
        for (ChamadaVigiada *c = primeira; c; c = c->m_proxima)
            cancela(c->m_anexo, remoto(c->m_banco) ? fb_cancel_abort : fb_cancel_raise);
    }

    [[noreturn]] void acompanha()
    {
        std::unique_lock<std::mutex> t(trava);
        for (;;) {
            acordaEm = Relogio::time_point::max();
            const auto agora = Relogio::now();
            for (ChamadaVigiada *c = primeira; c; c = c->m_proxima) {
                if (c->m_fase < 2 && c->m_prazo <= agora) {
                    cancela(c->m_anexo, c->m_fase == 0 ? fb_cancel_raise : fb_cancel_abort);
                    ++c->m_fase;
                    c->m_prazo = agora + kTolerancia;
                }
                if (c->m_fase < 2)
                    acordaEm = std::min(acordaEm, c->m_prazo);
            }
            if (acordaEm == Relogio::time_point::max())
                mudou.wait(t);
            else
                mudou.wait_until(t, acordaEm);
        }
    }
};

namespace {

Vigia &guarda()
{
    static Vigia *v = new Vigia; // lives with the process: its thread never ends
    return *v;
}

thread_local const ChamadaVigiada *t_chamada = nullptr;

} // namespace

ChamadaVigiada::ChamadaVigiada(EstadoConexao &conexao)
{
    if (t_chamada || !conexao.anexo)
        return;
    // the attachment outlives a detach while the thread of the watch may still cancel on it
    m_anexo = conexao.anexo;
    m_anexo->addRef();
    m_banco = conexao.parametros.banco;
    m_tempoLimite = conexao.parametros.tempoLimite;
    m_prazo = Relogio::now() + std::chrono::seconds(m_tempoLimite);
    t_chamada = this;
    guarda().registra(*this);
}

ChamadaVigiada::~ChamadaVigiada()
{
    if (!m_anexo)
        return;
    guarda().esquece(*this);
    t_chamada = nullptr;
    m_anexo->release();
}

QString ChamadaVigiada::semResposta()
{
    if (!t_chamada)
        return {};
    int fase = 0;
    {
        const std::lock_guard<std::mutex> t(guarda().trava);
        fase = t_chamada->m_fase;
    }
    if (fase == 0)
        return {};
    const ChamadaVigiada &c = *t_chamada;
    const QString chave = QStringLiteral("(chave TEMPO_LIMITE da seção ENSINOCORVEX do VEXA.INI)");
    if (remoto(c.m_banco))
        return QStringLiteral("O servidor Firebird de \"%1\" parou de responder: a operação ficou %2 s sem resposta e "
                              "foi cancelada %3.")
            .arg(c.m_banco)
            .arg(c.m_tempoLimite)
            .arg(chave);
    return QStringLiteral("O banco de dados \"%1\" não respondeu em %2 s: a operação foi cancelada %3.")
        .arg(c.m_banco)
        .arg(c.m_tempoLimite)
        .arg(chave);
}

void interrompeTudo()
{
    guarda().interrompe();
}

bool tudoInterrompido()
{
    return guarda().encerrando.load();
}

} // namespace ensino::fb
