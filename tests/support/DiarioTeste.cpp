/*
 * Inserts journal rows into CONDIA_TCE with a parameterised statement. The six fixed columns come
 * first, then any extras, with one '?' per column. The connection is only referenced, so it must
 * outlive this object.
 */
#include "support/DiarioTeste.h"

#include "firebird/FbConexao.h"
#include "firebird/FbDecimal.h"

#include <QDate>
#include <QStringList>

namespace ensino::teste {

DiarioTeste &DiarioTeste::lanca(const char *data, int ie, const char *balco, const char *debito, const char *credito,
                                Extras extras)
{
    QStringList colunas = {QStringLiteral("ID"), QStringLiteral("DATAE"), QStringLiteral("IE"), QStringLiteral("BALCO"),
                           QStringLiteral("DEBIT"), QStringLiteral("CREDI")};
    // IDs count 1, 2, 3… within each DiarioTeste object. A date not in yyyy-mm-dd gives an invalid
    // QDate. The amounts are parsed from their text by fb::Decimal.
    QVariantList valores = {++m_id, QDate::fromString(QString::fromLatin1(data), Qt::ISODate), ie,
                            QString::fromLatin1(balco),
                            QVariant::fromValue(fb::Decimal::deTexto(QString::fromLatin1(debito))),
                            QVariant::fromValue(fb::Decimal::deTexto(QString::fromLatin1(credito)))};
    for (const auto &[coluna, valor] : extras) {
        colunas << QString::fromLatin1(coluna);
        valores << valor;
    }
    // With the six fixed columns and two extras this gives "?,?,?,?,?,?,?,?".
    const QString marcas = QStringList(QList<QString>(colunas.size(), QStringLiteral("?"))).join(QLatin1Char(','));
    m_conexao.executa(QStringLiteral("INSERT INTO CONDIA_TCE (") + colunas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                          + marcas + QLatin1Char(')'),
                      valores);
    // Returning *this lets calls chain, as in d.lanca(...).lanca(...).
    return *this;
}

} // namespace ensino::teste
