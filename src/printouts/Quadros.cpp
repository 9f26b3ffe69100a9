/*
 * Lists the nine statements with an index lookup, plus two switches keyed by the same index. One
 * writes the financial year into the generator parameters and the other builds report modules.
 * Both switches act only on indices 0 to 3, that is Quadros 1 to 4.
 */
#include "printouts/Quadros.h"

#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ3.h"
#include "generators/TEnsinoQ4.h"
#include "printouts/TdmQuadroEnsino1_2021.h"
#include "printouts/TdmQuadroEnsino2_2021.h"
#include "printouts/TdmQuadroEnsino3_2021.h"
#include "printouts/TdmQuadroEnsino4_2021.h"

namespace ensino {

const QVector<DescricaoQuadro> &quadros()
{
    // Built once, on first call, as a function-local static. Its order fixes the indices 0 to 8,
    // with "5.1" at 5 and "8" at 8. Quadro 7 carries an empty help topic.
    static const QVector<DescricaoQuadro> lista = {
        {QStringLiteral("1"), QStringLiteral("QUADRO 1"),
         QStringLiteral("Receitas de Impostos\r\nBase de Cálculo para Aplicação no Ensino"),
         QStringLiteral("::/IDH_Topic2130.htm")},
        {QStringLiteral("2"), QStringLiteral("QUADRO 2"), QStringLiteral("Relatório das Receitas Vinculadas de Educação"),
         QStringLiteral("::/IDH_Topic10.htm")},
        {QStringLiteral("3"), QStringLiteral("QUADRO 3"),
         QStringLiteral("Despesas com Educação\r\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\r\ne "
                        "FUNDEB do Exercício e de Exercícios Anteriores"),
         QStringLiteral("::/IDH_Topic20.htm")},
        {QStringLiteral("4"), QStringLiteral("QUADRO 4"), QStringLiteral("Movimentação Financeira da Educação"),
         QStringLiteral("::/IDH_Topic30.htm")},
        {QStringLiteral("5"), QStringLiteral("QUADRO 5"), QStringLiteral("Aplicações com Recursos do FUNDEB"),
         QStringLiteral("::/IDH_Topic40.htm")},
        {QStringLiteral("5.1"), QStringLiteral("QUADRO 5.1"),
         QStringLiteral("Aplicações com Recursos do FUNDEF\r\nSaldo de Exercícios Anteriores"),
         QStringLiteral("::/IDH_Topic50.htm")},
        {QStringLiteral("6"), QStringLiteral("QUADRO 6"), QStringLiteral("Aplicação dos Recursos Próprios em Ensino"),
         QStringLiteral("::/IDH_Topic60.htm")},
        {QStringLiteral("7"), QStringLiteral("QUADRO 7"),
         QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre"), QString()},
        {QStringLiteral("8"), QStringLiteral("QUADRO 8"),
         QStringLiteral("Quadro Resumo da Aplicação em Educação \r\nReceitas e Aplicações Mínimas"),
         QStringLiteral("::/IDH_Topic80.htm")},
    };
    return lista;
}

int indiceQuadro(const QString &numero)
{
    const QVector<DescricaoQuadro> &lista = quadros();
    // Linear search by exact text. "5" gives 4, "5.1" gives 5, and "05" gives -1 because the
    // listed numbers carry no leading zero.
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].numero == numero)
            return i;
    return -1;
}

void defineExercicio(int indice, int ano)
{
    // The year as plain decimal text, e.g. 2021 gives "2021".
    const QString exercicio = QString::number(ano);
    // The year stays in the generator's parametros until written again, so later runs of that
    // generator see it too. Indices 4 to 8 and unknown ones change nothing.
    switch (indice) {
    case 0:
        TEnsinoQ1::parametros.ExercicioSQL = exercicio;
        break;
    case 1:
        TEnsinoQ2::parametros.ExercicioSQL = exercicio;
        break;
    case 2:
        TEnsinoQ3::parametros.ExercicioSQL = exercicio;
        break;
    case 3:
        TEnsinoQ4::parametros.ExercicioSQL = exercicio;
        break;
    default:
        break;
    }
}

std::unique_ptr<ModuloRelatorio> criaModulo(int indice, const QString &strConn)
{
    // Any index other than 0 to 3, including the -1 of an unknown number, yields nullptr, which
    // the caller has to test.
    switch (indice) {
    case 0:
        return std::make_unique<TdmQuadroEnsino1_2021>(strConn);
    case 1:
        return std::make_unique<TdmQuadroEnsino2_2021>(strConn);
    case 2:
        return std::make_unique<TdmQuadroEnsino3_2021>(strConn);
    case 3:
        return std::make_unique<TdmQuadroEnsino4_2021>(strConn);
    default:
        return nullptr;
    }
}

} // namespace ensino
