#pragma once
// The analytics client: reports usage to a Google Analytics 4 property through the measurement
// protocol. Each event is one GET request to the collector's "/g/collect" whose query carries the
// property, client, user, device, session and event data, in a fixed order.
//
// A send prepares the request on the calling thread (taking the next hit number and comparing the
// time with the last view) and hands it to the invoker, which sends it on its own thread: a send
// never waits for the network. Nothing goes out for the user "MASTER" or while the machine is not
// connected; the collector's answer and any error are ignored. Sends may come from several threads
// at once: each prepared event takes the next hit number.
//
// Every operation returns the client, so calls can be chained.
#include "analytics/AmbienteAnalytics.h"
#include "analytics/LocalUsuario.h"
#include "analytics/TGoogleAnalyticsEvent.h"
#include "analytics/TGoogleAnalyticsInvoker.h"
#include "analytics/TGoogleAppInfo.h"

#include <QMutex>
#include <QUrl>

namespace ensino {

class TGoogleAnalytics {
public:
    // `coletor`: the collector's base address ("https://host[:port][/path]").
    TGoogleAnalytics(const QString &propriedade, QUrl coletor, AmbienteAnalytics ambiente = {});
    // Requests still in flight get at most 500 ms.
    ~TGoogleAnalytics();

    TGoogleAnalytics &SetPropertyID(const QString &tid);
    TGoogleAnalytics &SetClientID(const QString &cid);
    TGoogleAnalytics &SetUserID(const QString &uid);
    TGoogleAnalytics &SetAppInfo(const TGoogleAppInfo &aplicativo);
    TGoogleAnalytics &SetScreenResolution(const QString &resolucao);
    TGoogleAnalytics &SetPlatform(const QString &nome, const QString &versao);
    TGoogleAnalytics &SetAddress(const LocalUsuario &local);
    // Whether this run counts as the installation's first open (a session start then adds a first visit).
    TGoogleAnalytics &SetFirstOpen(bool primeira);

    QString PropertyID() const;
    QString ClientID() const;
    QString UserID() const;
    TGoogleAppInfo AppInfo() const;
    QString ScreenResolution() const;
    QString Platform() const;
    QString PlatformVersion() const;
    LocalUsuario Address() const;
    bool FirstOpen() const;

    // Each send raises Erro "Google Property ID "TID" não informado!" when the property is not set.
    TGoogleAnalytics &Event(const QString &nome, const ParametrosAnalytics &parametros = {});
    TGoogleAnalytics &Exception(const QString &descricao, bool fatal);
    TGoogleAnalytics &ScreenView(const QString &tela);
    TGoogleAnalytics &PageView(const QString &pagina, const QString &titulo);
    TGoogleAnalytics &FirstVisit(const QString &pagina, const QString &titulo);
    // "session_start" with the user's place, the version and the login; then, on a first open,
    // a first visit (once per run).
    TGoogleAnalytics &SessionStart(const QString &pagina, const QString &titulo);
    TGoogleAnalytics &SessionEnd();

    // The client identifier made at creation: ten random digits (the first from 1 to 7, the others
    // from 0 to 8), ".", and the creation time in seconds.
    static QString novoClientID(qint64 segundos);

private:
    TGoogleAnalytics &envia(const TGoogleAnalyticsEvent &evento);

    const AmbienteAnalytics m_ambiente;
    const QUrl m_coletor;
    const qint64 m_criacao;
    const QString m_profundidadeCor;

    // The values below; also held while an event is prepared, so that sends from several threads
    // take consecutive hit numbers and see each other's view times.
    mutable QMutex m_trava;
    QString m_tid;
    QString m_cid;
    QString m_uid;
    TGoogleAppInfo m_aplicativo;
    QString m_resolucao;
    QString m_plataforma;
    QString m_versaoPlataforma;
    LocalUsuario m_local;
    bool m_primeiraAbertura = false;

    qint64 m_hits = 0;        // events prepared so far
    qint64 m_ultimaVisao = 0; // time of the last page or screen view
    TGoogleAnalyticsInvoker m_invoker; // last: goes first, while the values above still exist
};

} // namespace ensino
