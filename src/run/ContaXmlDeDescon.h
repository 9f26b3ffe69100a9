#pragma once
// The pair (account code, check digit) under which journal entries carry the account of a row of
// the chart of accounts DESCON: its CONTA_XML and DV_CONTA_XML when CONTA_XML is filled, else
// CONTA split into its digits before the last character and that last character.
#include <QString>

namespace ensino {

struct ContaXml {
    QString conta;
    QString digito;
    bool operator==(const ContaXml &) const = default;
};

ContaXml ContaXmlDeDescon(const QString &conta, const QString &contaXml, const QString &dvContaXml);

} // namespace ensino
