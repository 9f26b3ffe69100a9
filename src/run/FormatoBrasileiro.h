#pragma once
// What people read, in the Brazilian forms whatever the process locale: 1.234,56, R$ 1.234,56,
// 96.057 and dd/mm/aaaa.
#include <QDate>
#include <QString>

namespace ensino {

QString valorBrasileiro(qint64 centavos, bool milhares = true); // "-1.234,56"; "-1234,56" without
QString moedaBrasileira(qint64 centavos);   // "R$ 1.234,56", "-R$ 1.234,56"
QString inteiroBrasileiro(qint64 numero);   // "96.057"
QString decimalBrasileiro(double numero, int casas); // "2,10"
QString dataBrasileira(const QDate &data);  // "31/03/2022"; "" when invalid

} // namespace ensino
