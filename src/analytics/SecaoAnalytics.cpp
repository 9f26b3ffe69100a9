/*
 * Reads the "analytics" section of the suite INI through the ArquivoIni it holds, validating the
 * collector address and, on first use, filling in the user's location keys. All reads go through
 * le with the fixed section name; preparaUso is the only method here that writes.
 */
#include "analytics/SecaoAnalytics.h"

#include "base/Erro.h"

namespace ensino {

SecaoAnalytics::SecaoAnalytics(ArquivoIni ini) : m_ini(std::move(ini)) {}

QString SecaoAnalytics::le(const QString &chave, const QString &padrao) const
{
    return m_ini.le(secao(), chave, padrao);
}

QString SecaoAnalytics::propriedade() const
{
    return le(QStringLiteral("tid")).trimmed();
}

QUrl SecaoAnalytics::coletor() const
{
    const QUrl url(le(QStringLiteral("coletor"), QStringLiteral("https://www.google-analytics.com")).trimmed(),
                   QUrl::StrictMode);
    const bool usavel = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment();
    return usavel ? url : QUrl();
}

QString SecaoAnalytics::aplicativo() const
{
    return le(QStringLiteral("aplicativo"), QStringLiteral("EnsinoCorvex2022"));
}

SecaoAnalytics::Uso SecaoAnalytics::preparaUso(const QString &cidadeEntidade, const QString &estadoEntidade) const
{
    // texts from the database: on one line, as every INI value is
    const QString cidade = cidadeEntidade.simplified();
    const QString estado = estadoEntidade.simplified();
    const std::pair<QString, QString> padroes[] = {
        {QStringLiteral("cidade"), cidade},
        {QStringLiteral("estado"), estado},
        {QStringLiteral("pais"), QStringLiteral("Brasil")},
        {QStringLiteral("first_open"), QStringLiteral("N")},
    };
    // A one-character NUL string serves as the default returned for a missing key, so a key that
    // exists with an empty value counts as present and is not overwritten.
    const QString ausente(QChar(0));
    bool primeiraAbertura = false;
    for (const auto &[chave, padrao] : padroes) {
        if (le(chave, ausente) != ausente)
            continue;
        // Only a first_open key missing in this run marks the run as a first open.
        primeiraAbertura = primeiraAbertura || chave == QLatin1String("first_open");
        try {
            m_ini.grava(secao(), chave, padrao);
        } catch (const Erro &) {
            // analytics never stops the user: the default stands for this run
        }
    }
    // Reading back picks up the written values, or falls back to the defaults if a write failed; a
    // stored "S" also counts as a first open.
    return {{le(QStringLiteral("cidade"), cidade), le(QStringLiteral("estado"), estado),
             le(QStringLiteral("pais"), QStringLiteral("Brasil"))},
            primeiraAbertura || le(QStringLiteral("first_open")) == QLatin1String("S")};
}

} // namespace ensino
