/*
 * Builds the FROM clause of journal queries. The bits asked for choose which LEFT JOINs follow the
 * journal, always in the fixed order of the calls in de, and the classification expressions give
 * COALESCE chains fed by the aliases P, D and E.
 */
#include "run/JuncoesDiario.h"

#include "base/Erro.h"

namespace ensino::diario {

QString funcao()
{
    return QStringLiteral("COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))");
}

QString subfuncao()
{
    // The subfunction takes characters 4 to 6 of CFPRO_ANT, the function takes characters 1 to 2.
    return QStringLiteral("COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))");
}

QString categoria()
{
    return QStringLiteral("COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)");
}

QString de(unsigned juncoes, const QString &origem)
{
    // The category and subfunction expressions read D and E, so asking for either one adds the
    // budget line and commitment joins as well.
    if (juncoes & (Categoria | Subfuncao))
        juncoes |= Ficha | Empenho;
    // This is checked after that widening, so Categoria or Subfuncao together with Unidade is
    // refused too.
    if ((juncoes & Empenho) && (juncoes & Unidade))
        throw Erro(QStringLiteral("Junção inválida: o empenho e a unidade usam o mesmo apelido E."));

    QString sql = QStringLiteral(" FROM ") + origem + QStringLiteral(" P ");
    auto junta = [&](Juncao j, const QString &texto) {
        if (juncoes & j)
            sql += QStringLiteral("LEFT JOIN ") + texto + QLatin1Char(' ');
    };
    junta(Conta, QStringLiteral("DESCON C ON C.CONTA = P.CONTA"));
    junta(Fonte, QStringLiteral("FONGRUPO F ON F.FONGRUPO = P.FONGRUPO"));
    // With Conta joined, the earmarking falls back to the account's and then to '000'. Without it,
    // an entry with a NULL earmarking finds no row of V.
    junta(Vinculo, (juncoes & Conta)
                       ? QStringLiteral("VINCODIGO V ON V.VINGRUPO = COALESCE(P.VINGRUPO, C.VINGRUPO,'000') AND "
                                        "V.VINCODIGO = COALESCE(P.VINCODIGO, C.VINCODIGO,'000')")
                       : QStringLiteral("VINCODIGO V ON V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO"));
    // CODRE 1112 looks up CODRENUMERO 11120000.
    junta(Receita, QStringLiteral("RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000')"));
    junta(Ficha, QStringLiteral("DESDIS D ON D.FICHA = P.FICHA_DES"));
    junta(Empenho, QStringLiteral("DESPES E ON E.PKEMP = P.PKEMP"));
    junta(Categoria, QStringLiteral("TABCATEC T ON T.CATEC = ") + categoria());
    junta(Subfuncao, QStringLiteral("TABSUBFUNCAO S ON S.SUBFUNCAO = ") + subfuncao());
    junta(Unidade, QStringLiteral("TABEMPRESA E ON E.EMPRESA = P.UG"));
    return sql;
}

} // namespace ensino::diario
