#include "printouts/TdmQuadroEnsino8_2021.h"

#include "generators/TEnsinoQ8.h"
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

    Banda &cab = r.cabecalhoPagina();
    cab.defineAltura(31.5);
    montaCabecalho(kMargens, QStringLiteral("Anexo VIII"), 23.8, 9.8);
    layout::regra(cab, 22.5, kMargens);
    layout::titulo(cab, 23.5, {kMargens.esquerda, 167.7}, QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre"),
                   11);
    layout::regra(cab, 28.6, kMargens);

    // One line per row, in the order computed; the verdict has no value.
    Banda &det = r.detalhe();
    det.defineAltura(9.8);
    det.campo(QRectF(20.4, 2.4, 83.6, 4.2), QStringLiteral("TITULO"), kTexto.comNegrito());
    det.campo(QRectF(105.8, 2.4, 31.8, 4.2), QStringLiteral("VALOR"), kTexto.comNegrito(), Alinhamento::Direita);
    det.linha(18.8, 7.4, 141.3 - 18.8);

    Banda &rodape = r.rodapePagina();
    rodape.defineAltura(18.5);
    const Fonte pequena{QStringLiteral("Roman 20cpi"), 7};
    rodape.rotulo(QRectF(kMargens.esquerda, 7.9, 120.0, 3.4),
                  QStringLiteral("Cálculo Estimado do Repasse Decendial no Trimestre "), pequena);
    montaRodape(kMargens, QString(), 6.9);
    ppLabelVersao()->defineCaixa(QRectF(kMargens.esquerda, 11.6, 120.0, 3.4));

    r.sumario().defineAltura(50.8);
    montaAssinaturas(12.7, 5.0, 67.7, 128.9);
}

} // namespace ensino
