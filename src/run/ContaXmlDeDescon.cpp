/*
 * Returns an empty pair for a blank CONTA. When CONTA_XML is filled it is used as given, and its
 * digit is left empty when DV_CONTA_XML is blank rather than taken from CONTA.
 */
#include "run/ContaXmlDeDescon.h"

#include "base/Funcoes.h"

namespace ensino {

ContaXml ContaXmlDeDescon(const QString &conta, const QString &contaXml, const QString &dvContaXml)
{
    ContaXml r;
    if (conta.trimmed().isEmpty())
        return r;
    if (!contaXml.trimmed().isEmpty()) {
        r.conta = contaXml;
        if (!dvContaXml.trimmed().isEmpty())
            r.digito = dvContaXml;
        return r;
    }
    // For CONTA "12345-6" the code is SoNumeros of "12345-" and the digit is "6". A blank last
    // character leaves the digit empty.
    r.conta = SoNumeros(conta.left(conta.size() - 1));
    const QChar ultimo = conta.back();
    if (ultimo != QLatin1Char(' '))
        r.digito = QString(ultimo.toUpper());
    return r;
}

} // namespace ensino
