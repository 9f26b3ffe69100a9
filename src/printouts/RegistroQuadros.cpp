/*
 * Keeps one registry of the nine statements. Each entry carries the command-line number, the
 * listed number, the titles, the help topic and a factory for its report module. The factories
 * come from the modulo template, so each call builds a fresh module. That module builds its own
 * layout in its constructor.
 */
#include "printouts/RegistroQuadros.h"

#include "printouts/TdmQuadroEnsino1_2021.h"
#include "printouts/TdmQuadroEnsino2_2021.h"
#include "printouts/TdmQuadroEnsino3_2021.h"
#include "printouts/TdmQuadroEnsino4_2021.h"
#include "printouts/TdmQuadroEnsino51_2021.h"
#include "printouts/TdmQuadroEnsino5_2021.h"
#include "printouts/TdmQuadroEnsino6_2021.h"
#include "printouts/TdmQuadroEnsino8_2021.h"
#include "printouts/TdmQuadroEnsino9_2021.h"

namespace ensino {

namespace {

// Converts to the entry's std::function and returns a new Modulo as a ModuloRelatorio on every
// call. Callers therefore never share a module between runs.
template <class Modulo>
std::unique_ptr<ModuloRelatorio> modulo()
{
    return std::make_unique<Modulo>();
}

} // namespace

const QVector<DescricaoQuadro> &quadros()
{
    // Every entry here has a factory, so disponivel() is true for all nine. The listed number and
    // the module's class number differ from Quadro 5.1 on: 5.1 uses TdmQuadroEnsino51_2021, 7 uses
    // TdmQuadroEnsino8_2021 and 8 uses TdmQuadroEnsino9_2021.
    static const QVector<DescricaoQuadro> lista = {
        {QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("QUADRO 1"), QStringLiteral("RECEITAS DE IMPOSTOS"),
         QStringLiteral("Receitas de Impostos\r\nBase de Cálculo para Aplicação no Ensino"),
         QStringLiteral("::/IDH_Topic2130.htm"), modulo<TdmQuadroEnsino1_2021>},
        {QStringLiteral("2"), QStringLiteral("02"), QStringLiteral("QUADRO 2"), QStringLiteral("RECEITAS VINCULADAS"),
         QStringLiteral("Relatório das Receitas Vinculadas de Educação"), QStringLiteral("::/IDH_Topic10.htm"),
         modulo<TdmQuadroEnsino2_2021>},
        {QStringLiteral("3"), QStringLiteral("03"), QStringLiteral("QUADRO 3"), QStringLiteral("DESPESAS ORÇAMENTÁRIAS"),
         QStringLiteral("Despesas com Educação\r\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\r\ne "
                        "FUNDEB do Exercício e de Exercícios Anteriores"),
         QStringLiteral("::/IDH_Topic20.htm"), modulo<TdmQuadroEnsino3_2021>},
        {QStringLiteral("4"), QStringLiteral("04"), QStringLiteral("QUADRO 4"),
         QStringLiteral("MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO"), QStringLiteral("Movimentação Financeira da Educação"),
         QStringLiteral("::/IDH_Topic30.htm"), modulo<TdmQuadroEnsino4_2021>},
        {QStringLiteral("5"), QStringLiteral("05"), QStringLiteral("QUADRO 5"),
         QStringLiteral("APLICAÇÕES COM RECURSOS DO FUNDEB"), QStringLiteral("Aplicações com Recursos do FUNDEB"),
         QStringLiteral("::/IDH_Topic40.htm"), modulo<TdmQuadroEnsino5_2021>},
        {QStringLiteral("5.1"), QStringLiteral("05.1"), QStringLiteral("QUADRO 5.1"),
         QStringLiteral("DESPESAS COM RECURSOS DO FUNDEF"),
         QStringLiteral("Aplicações com Recursos do FUNDEF\r\nSaldo de Exercícios Anteriores"),
         QStringLiteral("::/IDH_Topic50.htm"), modulo<TdmQuadroEnsino51_2021>},
        {QStringLiteral("6"), QStringLiteral("06"), QStringLiteral("QUADRO 6"),
         QStringLiteral("APLICAÇÕES COM RECURSOS PRÓPRIOS"), QStringLiteral("Aplicação dos Recursos Próprios em Ensino"),
         QStringLiteral("::/IDH_Topic60.htm"), modulo<TdmQuadroEnsino6_2021>},
        {QStringLiteral("7"), QStringLiteral("07"), QStringLiteral("QUADRO 7"),
         QStringLiteral("CÁLCULO ESTIMADO DO REPASSE DECENDIAL"),
         QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre"), QString(), modulo<TdmQuadroEnsino8_2021>},
        {QStringLiteral("8"), QStringLiteral("08"), QStringLiteral("QUADRO 8"),
         QStringLiteral("RESUMO DA APLICAÇÃO EM EDUCAÇÃO"),
         QStringLiteral("Quadro Resumo da Aplicação em Educação \r\nReceitas e Aplicações Mínimas"),
         QStringLiteral("::/IDH_Topic80.htm"), modulo<TdmQuadroEnsino9_2021>},
    };
    return lista;
}

int indiceQuadro(const QString &numero)
{
    // Matches numero, not numeroListado: "5.1" gives 5, while "05.1" gives -1.
    const QVector<DescricaoQuadro> &lista = quadros();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].numero == numero)
            return i;
    return -1;
}

} // namespace ensino
