/*
 * Turns consultation rows into CSV lines: a header of the column names, then each row in column
 * order with its date and amount formatted and every text cell passed through celulaPlanilha with
 * the same separator.
 */
#include "consultation/PlanilhaConsulta.h"

#include "base/FormatoBrasil.h"
#include "files/Planilha.h"

#include <QStringList>

namespace ensino {

QString cabecalhoPlanilha(QChar separador)
{
    QStringList nomes;
    for (int c = 0; c < ColunasConsulta; ++c)
        nomes << nomeColuna(c);
    return nomes.join(separador);
}

QString linhaPlanilha(const LinhaConsulta &linha, QChar separador)
{
    QStringList celulas;
    for (int c = 0; c < ColunasConsulta; ++c) {
        // Only the text cells go through celulaPlanilha; the date and the amount are used as
        // formatted.
        if (c == DATAE)
            celulas << brasil::data(linha.datae);
        else if (c == EMPENHADO)
            celulas << brasil::centavos(linha.empenhado, false);
        else
            celulas << celulaPlanilha(linha.texto(c), separador);
    }
    return celulas.join(separador);
}

void gravaCsvConsulta(const ResultadoConsulta &resultado, AlvoSaida &alvo)
{
    // The file always uses ";", with the header before the rows in the result's order.
    const QChar separador = QLatin1Char(';');
    QStringList linhas = {cabecalhoPlanilha(separador)};
    for (const LinhaConsulta &l : resultado.linhas)
        linhas << linhaPlanilha(l, separador);
    gravaPlanilha(linhas, alvo);
}

} // namespace ensino
