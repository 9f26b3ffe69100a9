#include "printouts/TdmQuadroEnsino8_2021.h"

#include "generators/TEnsinoQ8.h"
#include "report/Contexto.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"
#include "run/ParametrosExecucao.h"

namespace ensino {

namespace {
const Margens kMargens{18.8, 190.0};
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 9};
} // namespace

TdmQuadroEnsino8_2021::TdmQuadroEnsino8_2021()
{
    montaLayout();
}

void TdmQuadroEnsino8_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    TEnsinoQ8::GeraQuadro(leitura, p, cdsQ8);
}

void TdmQuadroEnsino8_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Retrato);
    r.defineTabela(&cdsQ8);

    montaCabecalho(kMargens, QStringLiteral("Anexo VIII"), QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre"));

    // One line per row, in the order computed; the verdict has no value.
    Banda &det = r.detalhe();
    det.defineAltura(9.8);
    det.campo(QRectF(20.4, 2.4, 83.6, 4.2), QStringLiteral("TITULO"), kTexto.comNegrito());
    // The amounts, and line 3 (the transfers against the revenue) as a percentage.
    const QRectF valor(105.8, 2.4, 31.8, 4.2);
    ItemCampo *quantia = det.campo(valor, QStringLiteral("VALOR"), kTexto.comNegrito(), Alinhamento::Direita,
                                   QStringLiteral("#,##0.00"));
    ItemCampo *percentual = det.campo(valor, QStringLiteral("VALOR"), kTexto.comNegrito(), Alinhamento::Direita,
                                      QStringLiteral("0.00 %"));
    det.antesDeImprimir([quantia, percentual](const Contexto &c) {
        const bool linhaPercentual = c.valor(QStringLiteral("SEQ")).toInt() == 3;
        quantia->defineVisivel(!linhaPercentual);
        percentual->defineVisivel(linhaPercentual);
    });
    det.linha(18.8, 7.4, 141.3 - 18.8);

    r.rodapePagina().defineAltura(18.5);
    montaRodape(kMargens,
                QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre - (Layout de acordo com Quadro 8 - CORVEX"),
                6.9);
    ppLabelVersao()->defineFonte(Fonte{QStringLiteral("Roman 20cpi"), 7}); // one line on the portrait page

    // The three signature blocks share the width between the margins.
    r.sumario().defineAltura(50.8);
    montaAssinaturas(26.0, 18.8, 75.9, 133.0, 57.0);
}

} // namespace ensino
