#include "analytics/TGoogleAnalyticsFactory.h"

#include "analytics/SecaoAnalytics.h"
#include "suite/ConfiguracaoSuite.h"
#include "base/Erro.h"
#include "base/Funcoes.h"

#include <QCoreApplication>

#include <memory>

namespace ensino {

namespace {

struct Estado {
    QMutex trava;
    QString login, cidade, estado;
    AmbienteAnalytics ambiente;
    bool decidido = false; // the INI was read: `cliente` is what it configures
    std::unique_ptr<TGoogleAnalytics> cliente;
    bool rotinaFinal = false;
};

Estado &estado()
{
    static Estado e;
    return e;
}

std::unique_ptr<TGoogleAnalytics> criaCliente(const Estado &e)
{
    const SecaoAnalytics secao{ArquivoIni(caminhoIniSuite())};
    if (!secao.configurada())
        return {};
    // the property and the collector as the user configured them, before the keys of the first use
    // are written into the section
    const QString propriedade = secao.propriedade();
    const QUrl coletor = secao.coletor();
    const SecaoAnalytics::Uso uso = secao.preparaUso(e.cidade, e.estado);
    auto cliente = std::make_unique<TGoogleAnalytics>(propriedade, coletor, e.ambiente);
    cliente->SetAppInfo({secao.aplicativo(), VersaoPrograma()})
        .SetUserID(e.login)
        .SetAddress(uso.local)
        .SetFirstOpen(uso.primeiraAbertura);
    return cliente;
}

} // namespace

void TGoogleAnalyticsFactory::DefineSessao(const QString &login, const QString &cidade, const QString &estadoEntidade)
{
    Estado &e = estado();
    QMutexLocker trava(&e.trava);
    e.login = login;
    e.cidade = cidade;
    e.estado = estadoEntidade;
    if (e.cliente)
        e.cliente->SetUserID(login);
}

void TGoogleAnalyticsFactory::DefineAmbiente(const AmbienteAnalytics &ambiente)
{
    Estado &e = estado();
    QMutexLocker trava(&e.trava);
    e.ambiente = ambiente;
}

TGoogleAnalytics *TGoogleAnalyticsFactory::GetInstance()
{
    Estado &e = estado();
    QMutexLocker trava(&e.trava);
    if (!e.decidido) {
        e.decidido = true;
        try {
            e.cliente = criaCliente(e);
        } catch (const Erro &) {
            // an INI that cannot be read leaves analytics off; the program reports it where it matters
        }
        if (e.cliente && !e.rotinaFinal) {
            qAddPostRoutine(&TGoogleAnalyticsFactory::Release);
            e.rotinaFinal = true;
        }
    }
    return e.cliente.get();
}

void TGoogleAnalyticsFactory::Release()
{
    Estado &e = estado();
    std::unique_ptr<TGoogleAnalytics> cliente;
    {
        QMutexLocker trava(&e.trava);
        cliente = std::move(e.cliente);
        e.decidido = false;
    }
}

} // namespace ensino
