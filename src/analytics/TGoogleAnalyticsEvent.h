#pragma once
// One analytics event: its name ("en"), the parameters of the page it concerns ("dl", "dt") and its
// own event parameters, sent as "ep." + name. The kinds the client sends are the subclasses.
#include <QList>
#include <QString>

#include <utility>

namespace ensino {

// Names and values in the order they are sent.
using ParametrosAnalytics = QList<std::pair<QString, QString>>;

class TGoogleAnalyticsEvent {
public:
    explicit TGoogleAnalyticsEvent(QString nome, ParametrosAnalytics parametros = {});

    const QString &nome() const { return m_nome; }
    // A page or screen view: sending it moves the client's last view time.
    bool visualizacao() const { return m_visualizacao; }
    // The event's part of the request query: "en", the page parameters, then the "ep." parameters.
    ParametrosAnalytics consulta() const;

protected:
    TGoogleAnalyticsEvent(QString nome, ParametrosAnalytics pagina, ParametrosAnalytics parametros, bool visualizacao);

private:
    QString m_nome;
    ParametrosAnalytics m_pagina;
    ParametrosAnalytics m_parametros;
    bool m_visualizacao = false;
};

} // namespace ensino
