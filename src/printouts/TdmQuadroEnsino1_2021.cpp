/*
 * Builds the Quadro 1 module. The constructor lays out a landscape report on cdsQ1 with the shared
 * header, one section group whose column headings repeat on each page, and detail rows of title
 * and three amounts. It adds the footer and a summary holding the signatures. gera fills cdsQ1
 * through TEnsinoQ1. The module also asks for the revenue codes to be rewritten before the
 * reading.
 */
#include "printouts/TdmQuadroEnsino1_2021.h"

#include "generators/TEnsinoQ1.h"
#include "report/Contexto.h"
#include "run/ParametrosExecucao.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"

#include <array>

namespace ensino {

namespace {
const Margens kMargens{18.8, 260.4};
// Two decimals with grouped thousands; the part after ';' gives negatives a leading minus, e.g.
// -1234.5 prints as "-1,234.50".
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kTitulos = Fonte{QStringLiteral("Arial"), 8}.comNegrito();
} // namespace

TdmQuadroEnsino1_2021::TdmQuadroEnsino1_2021()
{
    montaLayout();
}

bool TdmQuadroEnsino1_2021::normalizaCodigosReceita() const
{
    // True makes confereDiario run normalizaRectab before the generators read RECTAB.
    return true;
}

void TdmQuadroEnsino1_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    TEnsinoQ1::GeraQuadro(leitura, p, cdsQ1);
}

void TdmQuadroEnsino1_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ1);

    montaCabecalho(kMargens, QStringLiteral("Anexo I"), QStringLiteral("Receitas de Impostos"),
                   QStringLiteral("Base de Cálculo para Aplicação no Ensino"));

    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    // Each QUADRO section starts on a new page.
    quadro.defineNovaPagina(true);
    quadro.defineRepeteCabecalho(true); // the column headings on every page of the section
    Banda &colunas = quadro.cabecalho();
    colunas.defineAltura(13.0);
    colunas.rotulo(QRectF(19.1, 4.0, 60, 3.6), QStringLiteral("Discriminação"), kTitulos);
    // Each pair gives a heading's right edge. Both heading lines are 31 wide and end there, so
    // 195.8 starts at 164.8, the left of the PREV_INICIAL field.
    const std::array<std::pair<double, std::pair<const char *, const char *>>, 3> cabecalhos = {
        {{195.8, {"Previsão Inicial", "do Exercício"}},
         {228.1, {"Previsão Atualizada", "do Exercício"}},
         {261.1, {"Arrecadação", "até o Período"}}}};
    for (const auto &[fim, textos] : cabecalhos) {
        colunas.rotulo(QRectF(fim - 31, 1.5, 31, 3.6), QString::fromUtf8(textos.first), kTitulos, Alinhamento::Direita);
        colunas.rotulo(QRectF(fim - 31, 5.5, 31, 3.6), QString::fromUtf8(textos.second), kTitulos, Alinhamento::Direita);
    }
    // The heading underline runs from 18.8 to 261.1, so its length is 242.3.
    colunas.linha(18.8, 11.0, 261.1 - 18.8);
    // A zero-height section footer prints nothing after the section.
    quadro.rodape().defineAltura(0);

    Banda &det = r.detalhe();
    det.defineAltura(4.0);
    ItemCampo *titulo = det.campo(QRectF(19.1, 0.2, 137.8, 3.6), QStringLiteral("TITULO"), kTexto);
    ItemCampo *inicial = det.campo(QRectF(164.8, 0.2, 31.0, 3.6), QStringLiteral("PREV_INICIAL"), kTexto,
                                   Alinhamento::Direita, kValor);
    ItemCampo *atual = det.campo(QRectF(197.1, 0.2, 31.0, 3.6), QStringLiteral("PREV_ATUAL"), kTexto,
                                 Alinhamento::Direita, kValor);
    ItemCampo *acumulado = det.campo(QRectF(230.2, 0.2, 31.0, 3.6), QStringLiteral("ACUMULADO"), kTexto,
                                     Alinhamento::Direita, kValor);
    // Headings and totals (fewer than 10 leading blanks) print bold; code rows regular.
    det.antesDeImprimir([=](const Contexto &c) {
        // Only the first 10 characters decide. "          IPTU", with ten blanks, trims to empty
        // and prints regular; "TOTAL GERAL" prints bold.
        const bool negrito = !c.texto(QStringLiteral("TITULO")).left(10).trimmed().isEmpty();
        // The weight is set on every row, both ways, because the same items print each row and
        // would otherwise keep the previous row's weight.
        for (ItemCampo *t : {titulo, inicial, atual, acumulado})
            t->defineNegrito(negrito);
    });

    r.rodapePagina().defineAltura(11.9);
    montaRodape(kMargens, QStringLiteral("Receitas de Impostos - Base de Cálculo para Aplicação no Ensino -  "
                                         "(Layout de acordo com Quadro 1 - CORVEX"), 1.0);
    r.sumario().defineAltura(68.5);
    // The three blocks sit 40.0 down the 68.5-high summary, at lefts 37.3, 104.2 and 171.7, with
    // the default width of 64.
    montaAssinaturas(40.0, 37.3, 104.2, 171.7);
}

} // namespace ensino
