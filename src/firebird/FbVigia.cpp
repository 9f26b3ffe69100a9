#include "firebird/FbVigia.h"

#include "files/DestinoSaida.h"
#include "firebird/FbInterno.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace Firebird;

namespace ensino::fb {

namespace {

using Relogio = std::chrono::steady_clock;

// After the cancel, how long a call may still take before its connection is closed.
constexpr auto kTolerancia = std::chrono::seconds(3);

struct Vigiada {
    IAttachment *anexo;
    QString banco;
    int tempoLimite;
    Relogio::time_point prazo;
    int fase = 0; // 0: within its time; 1: cancelled; 2: connection closed
};

bool remoto(const QString &banco)
{
    return caminhoDoBanco(banco) != banco;
}

struct Vigia {
    std::mutex trava;
    std::condition_variable mudou;
    std::map<const ChamadaVigiada *, Vigiada> chamadas;
    std::atomic_bool encerrando{false};
    bool rodando = false;

    void registra(const ChamadaVigiada *chamada, IAttachment *anexo, const ParametrosConexao &p)
    {
        const std::lock_guard<std::mutex> t(trava);
        chamadas[chamada] = {anexo, p.banco, p.tempoLimite, Relogio::now() + std::chrono::seconds(p.tempoLimite)};
        if (!rodando) {
            rodando = true;
            std::thread([this] { acompanha(); }).detach();
        }
        mudou.notify_one();
    }

    void esquece(const ChamadaVigiada *chamada)
    {
        const std::lock_guard<std::mutex> t(trava);
        chamadas.erase(chamada);
    }

    // Under `trava`.
    static void cancela(IAttachment *anexo, int tipo)
    {
        Status st;
        try {
            anexo->cancelOperation(&st, tipo);
        } catch (const FbException &) {
            // nothing running on it at this moment, or the connection is gone already
        }
    }

    [[noreturn]] void acompanha()
    {
        std::unique_lock<std::mutex> t(trava);
        for (;;) {
            auto proximo = Relogio::time_point::max();
            const auto agora = Relogio::now();
            for (auto &[chamada, v] : chamadas) {
                if (v.fase < 2 && v.prazo <= agora) {
                    cancela(v.anexo, v.fase == 0 ? fb_cancel_raise : fb_cancel_abort);
                    ++v.fase;
                    v.prazo = agora + kTolerancia;
                }
                if (v.fase < 2)
                    proximo = std::min(proximo, v.prazo);
            }
            if (proximo == Relogio::time_point::max())
                mudou.wait(t);
            else
                mudou.wait_until(t, proximo);
        }
    }
};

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
    t_chamada = this;
    guarda().registra(this, m_anexo, conexao.parametros);
}

ChamadaVigiada::~ChamadaVigiada()
{
    if (!m_anexo)
        return;
    guarda().esquece(this);
    t_chamada = nullptr;
    m_anexo->release();
}

QString ChamadaVigiada::semResposta()
{
    if (!t_chamada)
        return {};
    Vigia &v = guarda();
    const std::lock_guard<std::mutex> t(v.trava);
    const auto it = v.chamadas.find(t_chamada);
    if (it == v.chamadas.end() || it->second.fase == 0)
        return {};
    const Vigiada &c = it->second;
    const QString chave = QStringLiteral("(chave TEMPO_LIMITE da seção ENSINOCORVEX do VEXA.INI)");
    if (remoto(c.banco))
        return QStringLiteral("O servidor Firebird de \"%1\" parou de responder: a operação ficou %2 s sem resposta e "
                              "foi cancelada %3.")
            .arg(c.banco)
            .arg(c.tempoLimite)
            .arg(chave);
    return QStringLiteral("O banco de dados \"%1\" não respondeu em %2 s: a operação foi cancelada %3.")
        .arg(c.banco)
        .arg(c.tempoLimite)
        .arg(chave);
}

void interrompeTudo()
{
    Vigia &v = guarda();
    const std::lock_guard<std::mutex> t(v.trava);
    v.encerrando.store(true);
    for (auto &[chamada, c] : v.chamadas)
        Vigia::cancela(c.anexo, remoto(c.banco) ? fb_cancel_abort : fb_cancel_raise);
}

bool tudoInterrompido()
{
    return guarda().encerrando.load();
}

} // namespace ensino::fb
