#pragma once
// The section "analytics" of the suite INI: whether and where the module reports its use, and
// where the user works.
//
//   tid         the analytics property ("G-" and ten characters). Without it nothing is sent and
//               nothing is written to the INI.
//   coletor     the collector's base address (default https://www.google-analytics.com); an address
//               that is not http(s)://host[...] turns sending off.
//   aplicativo  the application name sent with the version (default "EnsinoCorvex2022").
//   cidade, estado, pais, first_open   written on first use (preparaUso).
#include "analytics/LocalUsuario.h"
#include "suite/ArquivoIni.h"

#include <QUrl>

namespace ensino {

class SecaoAnalytics {
public:
    explicit SecaoAnalytics(ArquivoIni ini);

    // Raise Erro when the INI cannot be read.
    QString propriedade() const;
    QUrl coletor() const;  // empty when the address is not usable
    QString aplicativo() const;
    bool configurada() const { return !propriedade().isEmpty() && !coletor().isEmpty(); }

    struct Uso {
        LocalUsuario local;
        bool primeiraAbertura = false;
    };
    // First use: writes the missing "cidade" and "estado" with the entity's, a missing "pais" with
    // "Brasil" and a missing "first_open" with "N" (that run is a first open; later runs are one
    // only while the key holds "S"), then reads them back. A key that cannot be written keeps its
    // default for this run.
    Uso preparaUso(const QString &cidadeEntidade, const QString &estadoEntidade) const;

    static QString secao() { return QStringLiteral("analytics"); }

private:
    QString le(const QString &chave, const QString &padrao = {}) const;

    ArquivoIni m_ini;
};

} // namespace ensino
