/*
 * Builds and sends analytics hits: each event object is merged with this client's session fields
 * into a query on the collector's /g/collect and handed to m_invoker as a GET request. One mutex
 * guards all fields, which are set through chaining setters. envia holds the mutex while it builds
 * the request and releases it before sending. The client id and session id come from the creation
 * time read at construction, while the hit counter and the last view time advance with every hit
 * built. SessionStart sends its event and then, at most once, a first visit.
 */
#include "analytics/TGoogleAnalytics.h"

#include "analytics/TGoogleAnalyticsException.h"
#include "analytics/TGoogleAnalyticsFirstVisit.h"
#include "analytics/TGoogleAnalyticsPageView.h"
#include "analytics/TGoogleAnalyticsScreenView.h"
#include "base/Erro.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>

namespace ensino {

namespace {

const QScreen *tela()
{
    // Without a QGuiApplication, as in console runs or tests, there is no screen, and the callers
    // report "0x0" and "0-bits".
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

QString resolucaoDaTela()
{
    const QScreen *t = tela();
    return t ? QStringLiteral("%1x%2").arg(t->size().width()).arg(t->size().height()) : QStringLiteral("0x0");
}

QString profundidadeDaTela()
{
    const QScreen *t = tela();
    return QString::number(t ? t->depth() : 0) + QStringLiteral("-bits");
}

// The operating system's name as browsers report it, and its major version.
std::pair<QString, QString> plataformaDoSistema()
{
    const QString nucleo = QSysInfo::kernelType();
    // Keeps the text up to the first dot, so "10.0.19045" gives "10".
    const auto maior = [](const QString &versao) { return versao.section(QLatin1Char('.'), 0, 0); };
    if (nucleo == QLatin1String("linux"))
        return {QStringLiteral("Linux"), maior(QSysInfo::kernelVersion())};
    if (nucleo == QLatin1String("winnt"))
        return {QStringLiteral("Windows"), maior(QSysInfo::productVersion())};
    // On other systems the name is the first word of the product name.
    return {QSysInfo::prettyProductName().section(QLatin1Char(' '), 0, 0), maior(QSysInfo::productVersion())};
}

// A query name or value: everything but the unreserved characters and "," is percent-encoded, so
// that no value can add parameters ("&", "=") or change the meaning of others ("+", "#").
QByteArray codificado(const QString &texto)
{
    // For example, "a b&c" becomes "a%20b%26c".
    return QUrl::toPercentEncoding(texto, QByteArrayLiteral(","));
}

// The GET of one event: the collector's "/g/collect" with the parameters as its query, and the
// headers a browser on this platform would send.
QNetworkRequest pedidoAnalytics(const QUrl &coletor, const ParametrosAnalytics &parametros,
                                const TGoogleAppInfo &aplicativo, const QString &plataforma)
{
    QByteArray consulta;
    for (const auto &[nome, valor] : parametros) {
        if (!consulta.isEmpty())
            consulta += '&';
        // Parameters go out in list order, joined by "&", with names and values encoded alike.
        consulta += codificado(nome) + '=' + codificado(valor);
    }
    // The constructor stripped the collector's trailing slash, so appending "/g/collect" leaves no
    // doubled slash.
    QNetworkRequest pedido(QUrl::fromEncoded(coletor.toEncoded() + "/g/collect?" + consulta, QUrl::StrictMode));
    const auto entreAspas = [](const QString &t) { return '"' + t.toUtf8() + '"'; };
    // The headers imitate a browser's client hints; sec-ch-ua carries the app's name and version,
    // and authority carries the collector's host.
    const std::pair<const char *, QByteArray> cabecalhos[] = {
        {"authority", coletor.host(QUrl::FullyEncoded).toUtf8()},
        {"accept", "*/*"},
        {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
        {"content-length", "0"},
        {"sec-ch-ua", entreAspas(aplicativo.nome) + ";v=" + entreAspas(aplicativo.versao)},
        {"sec-ch-ua-mobile", "?0"},
        {"sec-ch-ua-platform", entreAspas(plataforma)},
        {"sec-fetch-mode", "no-cors"},
        {"sec-fetch-site", "cross-site"},
    };
    for (const auto &[nome, valor] : cabecalhos)
        pedido.setRawHeader(nome, valor);
    // The answer is not read: a redirect is not followed, and a collector that does not answer is
    // given up after a while instead of holding the request until the program ends.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // 30'000 ms, so a stalled transfer is dropped after 30 seconds without data.
    pedido.setTransferTimeout(30'000);
    return pedido;
}

} // namespace

TGoogleAnalytics::TGoogleAnalytics(const QString &propriedade, QUrl coletor, AmbienteAnalytics ambiente)
    : m_ambiente(std::move(ambiente)), m_coletor(coletor.adjusted(QUrl::StripTrailingSlash)),
      m_criacao(m_ambiente.agora()), m_profundidadeCor(profundidadeDaTela()), m_tid(propriedade),
      m_cid(novoClientID(m_criacao)), m_resolucao(resolucaoDaTela()), m_invoker(m_ambiente.conectado)
{
    // The detected platform is only a starting value; SetPlatform can replace it.
    std::tie(m_plataforma, m_versaoPlataforma) = plataformaDoSistema();
}

TGoogleAnalytics::~TGoogleAnalytics() = default;

QString TGoogleAnalytics::novoClientID(qint64 segundos)
{
    QRandomGenerator *sorteio = QRandomGenerator::global();
    // The leading digit comes from bounded(1, 8) and so is never 0; the id has ten digits, a dot
    // and the creation seconds, such as "3402817765.1700000000".
    QString cid = QString::number(sorteio->bounded(1, 8));
    for (int i = 1; i < 10; ++i)
        cid += QString::number(sorteio->bounded(0, 9));
    return cid + QLatin1Char('.') + QString::number(segundos);
}

TGoogleAnalytics &TGoogleAnalytics::SetPropertyID(const QString &tid)
{
    // Each setter and getter takes the same mutex that envia holds while it reads these fields.
    QMutexLocker trava(&m_trava);
    m_tid = tid;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetClientID(const QString &cid)
{
    QMutexLocker trava(&m_trava);
    m_cid = cid;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetUserID(const QString &uid)
{
    QMutexLocker trava(&m_trava);
    m_uid = uid;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetAppInfo(const TGoogleAppInfo &aplicativo)
{
    QMutexLocker trava(&m_trava);
    m_aplicativo = aplicativo;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetScreenResolution(const QString &resolucao)
{
    QMutexLocker trava(&m_trava);
    m_resolucao = resolucao;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetPlatform(const QString &nome, const QString &versao)
{
    QMutexLocker trava(&m_trava);
    m_plataforma = nome;
    m_versaoPlataforma = versao;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetAddress(const LocalUsuario &local)
{
    QMutexLocker trava(&m_trava);
    m_local = local;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::SetFirstOpen(bool primeira)
{
    QMutexLocker trava(&m_trava);
    m_primeiraAbertura = primeira;
    return *this;
}

QString TGoogleAnalytics::PropertyID() const
{
    QMutexLocker trava(&m_trava);
    return m_tid;
}

QString TGoogleAnalytics::ClientID() const
{
    QMutexLocker trava(&m_trava);
    return m_cid;
}

QString TGoogleAnalytics::UserID() const
{
    QMutexLocker trava(&m_trava);
    return m_uid;
}

TGoogleAppInfo TGoogleAnalytics::AppInfo() const
{
    QMutexLocker trava(&m_trava);
    return m_aplicativo;
}

QString TGoogleAnalytics::ScreenResolution() const
{
    QMutexLocker trava(&m_trava);
    return m_resolucao;
}

QString TGoogleAnalytics::Platform() const
{
    QMutexLocker trava(&m_trava);
    return m_plataforma;
}

QString TGoogleAnalytics::PlatformVersion() const
{
    QMutexLocker trava(&m_trava);
    return m_versaoPlataforma;
}

LocalUsuario TGoogleAnalytics::Address() const
{
    QMutexLocker trava(&m_trava);
    return m_local;
}

bool TGoogleAnalytics::FirstOpen() const
{
    QMutexLocker trava(&m_trava);
    return m_primeiraAbertura;
}

// Each event method wraps its arguments in an event object and returns envia's result, so calls
// chain.
TGoogleAnalytics &TGoogleAnalytics::Event(const QString &nome, const ParametrosAnalytics &parametros)
{
    return envia(TGoogleAnalyticsEvent(nome, parametros));
}

TGoogleAnalytics &TGoogleAnalytics::Exception(const QString &descricao, bool fatal)
{
    return envia(TGoogleAnalyticsException(descricao, fatal));
}

TGoogleAnalytics &TGoogleAnalytics::ScreenView(const QString &tela)
{
    // The app name is read under its own lock, which is released before envia locks again.
    return envia(TGoogleAnalyticsScreenView(AppInfo().nome, tela));
}

TGoogleAnalytics &TGoogleAnalytics::PageView(const QString &pagina, const QString &titulo)
{
    return envia(TGoogleAnalyticsPageView(pagina, titulo));
}

TGoogleAnalytics &TGoogleAnalytics::FirstVisit(const QString &pagina, const QString &titulo)
{
    return envia(TGoogleAnalyticsFirstVisit(pagina, titulo));
}

TGoogleAnalytics &TGoogleAnalytics::SessionStart(const QString &pagina, const QString &titulo)
{
    ParametrosAnalytics parametros;
    {
        // The fields are copied under the lock, which is released before envia, since envia takes
        // it itself.
        QMutexLocker trava(&m_trava);
        parametros = {{QStringLiteral("user_city"), m_local.cidade},
                      {QStringLiteral("user_region"), m_local.estado},
                      {QStringLiteral("user_country"), m_local.pais},
                      {QStringLiteral("app_version"), m_aplicativo.versao},
                      {QStringLiteral("user_login"), m_uid}};
    }
    envia(TGoogleAnalyticsEvent(QStringLiteral("session_start"), parametros));
    bool primeira = false;
    {
        QMutexLocker trava(&m_trava);
        // Clearing the flag means only the first SessionStart after SetFirstOpen(true) sends a
        // first visit.
        primeira = std::exchange(m_primeiraAbertura, false);
    }
    return primeira ? FirstVisit(pagina, titulo) : *this;
}

TGoogleAnalytics &TGoogleAnalytics::SessionEnd()
{
    return envia(TGoogleAnalyticsEvent(QStringLiteral("session_end")));
}

TGoogleAnalytics &TGoogleAnalytics::envia(const TGoogleAnalyticsEvent &evento)
{
    QMutexLocker trava(&m_trava);
    // Without a property nothing is built or sent; the exception unwinds through the QMutexLocker,
    // which unlocks the mutex.
    if (m_tid.isEmpty())
        throw Erro(QStringLiteral("Google Property ID \"TID\" não informado!"));
    const qint64 agora = m_ambiente.agora();
    // The previous view time is kept before it is updated, so _ss compares against the view before
    // this hit: a previous view at 100 and now 100 gives "0", now 101 gives "1".
    const qint64 ultimaVisao = m_ultimaVisao;
    if (evento.visualizacao())
        m_ultimaVisao = agora;

    ParametrosAnalytics parametros{{QStringLiteral("v"), QStringLiteral("2")},
                                   {QStringLiteral("tid"), m_tid},
                                   {QStringLiteral("cid"), m_cid}};
    // uid is sent only when a user id is set.
    if (!m_uid.isEmpty())
        parametros.append({QStringLiteral("uid"), m_uid});
    parametros += ParametrosAnalytics{
        {QStringLiteral("ul"), QStringLiteral("pt-br")},
        {QStringLiteral("sr"), m_resolucao},
        {QStringLiteral("uap"), m_plataforma},
        {QStringLiteral("uapv"), m_versaoPlataforma},
        {QStringLiteral("an"), m_aplicativo.nome + QLatin1Char(' ') + m_aplicativo.versao},
        {QStringLiteral("ds"), QStringLiteral("app")},
        {QStringLiteral("geoid"), m_local.cidade + QLatin1Char(',') + m_local.estado + QLatin1Char(',') + m_local.pais},
        {QStringLiteral("de"), QStringLiteral("UTF-8")},
        {QStringLiteral("sd"), m_profundidadeCor},
        {QStringLiteral("gtm"), QStringLiteral("2oeb90")},
        {QStringLiteral("uaw"), QStringLiteral("0")},
        {QStringLiteral("_s"), QStringLiteral("1")},
        {QStringLiteral("sid"), QString::number(m_criacao)},
        {QStringLiteral("sct"), QStringLiteral("1")},
        {QStringLiteral("seg"), QString::number(++m_hits)},
        {QStringLiteral("_ee"), QStringLiteral("1")},
        {QStringLiteral("_ss"), agora > ultimaVisao ? QStringLiteral("1") : QStringLiteral("0")},
    };
    // The event's own parameters follow the common ones.
    parametros += evento.consulta();

    const QNetworkRequest pedido = pedidoAnalytics(m_coletor, parametros, m_aplicativo, m_plataforma);
    // A user id of "MASTER", after trimming, still builds the hit and advances the counter, but
    // sends nothing.
    const bool master = m_uid.trimmed() == QLatin1String("MASTER");
    // The mutex is released before the request goes to the invoker, so sending does not block the
    // setters.
    trava.unlock();
    if (!master)
        m_invoker.executa(pedido);
    return *this;
}

} // namespace ensino
