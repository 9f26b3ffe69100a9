#pragma once
// Revenue names by journal code, from the revenue table RECTAB as the run's snapshot holds it.
//
// The statements join RECTAB on CODRENUMERO = journal code || '0000'. Once the Quadro 1 run has
// written the ten digits of the formatted code into CODRENUMERO ("1112.50.01.00" -> "1112500100"),
// that join finds no row for an eight-digit journal code. A line the join left without a name takes
// it from here: the RECTAB row whose CODRE, without its dots, equals the journal code followed by
// zeros up to ten digits. The join itself and CODRENUMERO stay as they are (other programs of the
// suite read that column).
#include <QHash>
#include <QString>

namespace ensino {

namespace fb {
class Consulta;
}
class Leitura;

class NomesReceita {
public:
    explicit NomesReceita(Leitura &leitura); // reads RECTAB once

    // Empty when the code has more than ten digits, holds anything but digits, or RECTAB has no
    // name for it.
    QString nome(const QString &codigoDiario) const;

private:
    QHash<QString, QString> m_nomes; // CODRE without its dots -> NOMRE
};

// The revenue name of a result row with the columns CODRE and NOMRE: NOMRE when the name join
// found one, else the name of CODRE in the revenue table.
QString nomeReceita(Leitura &leitura, const fb::Consulta &q);

} // namespace ensino
