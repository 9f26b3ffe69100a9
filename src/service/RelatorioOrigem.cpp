/*
 * Lays out an explanation as a landscape report. The rows of the explanation's list are copied as
 * text into a table with columns C0, C1…. A page header with the title, the amount and the column
 * titles sits over one detail band per row, followed by a summary holding totais() and the common
 * footer.
 */
#include "service/RelatorioOrigem.h"

#include "service/ExplicacaoOrigem.h"
#include "printouts/LayoutComum.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"

namespace ensino {

namespace {

// Left 4 mm and right 280 mm leave 276 mm for text.
const Margens kMargens{4.0, 280.0};
const Fonte kTexto{QStringLiteral("Arial"), 7};

// Column widths in mm: the entries (with the part when there are several) or the computation.
QVector<double> larguras(const ExplicacaoOrigem &e, int colunas)
{
    // The computation's widths, 10 + 236 + 30, fill the 276 mm. The ten entry columns also sum to
    // 276.
    if (!e.porLancamentos())
        return {10, 236, 30};
    QVector<double> l = {18, 18, 22, 24, 11, 16, 16, 85, 33, 33};
    // A column is prepended only when the header has one more than the ten widths, that is when
    // "Parte" leads it.
    if (colunas > l.size())
        l.prepend(10);
    return l;
}

// The amounts are the last two columns of the entries and the last of the computation.
bool quantia(const ExplicacaoOrigem &e, int coluna, int colunas)
{
    // In the computation (3 columns) only column 2, the value, is an amount; among the entries the
    // last two, debit and credit, are amounts.
    return coluna == colunas - 1 || (e.porLancamentos() && coluna == colunas - 2);
}

} // namespace

RelatorioOrigem::RelatorioOrigem(const ExplicacaoOrigem &e)
{
    const QStringList cabecalho = e.cabecalho();
    const int colunas = int(cabecalho.size());
    QVector<DefCampo> campos;
    for (int c = 0; c < colunas; ++c)
        campos.append({QStringLiteral("C%1").arg(c), TipoCampo::Texto, 400});
    m_linhas.prepara(campos);
    for (const QStringList &linha : e.linhas()) {
        const int r = m_linhas.acrescenta();
        // A row shorter than the header leaves its last cells unset.
        for (int c = 0; c < colunas && c < linha.size(); ++c)
            m_linhas.define(r, campos[c].nome, linha[c]);
    }

    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&m_linhas);
    r.defineMensagemSemDados(QStringLiteral("Nenhum lançamento."));
    const double largura = kMargens.direita - kMargens.esquerda;

    // The title, the amount and the column titles head every page.
    Banda &cab = r.cabecalhoPagina();
    cab.defineAltura(24.0);
    layout::titulo(cab, 1.0, kMargens, QStringLiteral("Origem do valor"), 11);
    cab.rotulo(QRectF(kMargens.esquerda, 8.0, largura, 3.6), e.titulo(), kTexto.comNegrito());
    cab.rotulo(QRectF(kMargens.esquerda, 12.5, largura, 3.6),
               QStringLiteral("Valor no quadro: ") + ExplicacaoOrigem::textoValor(e.valor()), kTexto.comNegrito());
    layout::regra(cab, 17.5, kMargens);

    const QVector<double> l = larguras(e, colunas);
    Banda &det = r.detalhe();
    det.defineAltura(3.8);
    double x = kMargens.esquerda;
    for (int c = 0; c < colunas && c < l.size(); ++c) {
        const Alinhamento a = quantia(e, c, colunas) ? Alinhamento::Direita : Alinhamento::Esquerda;
        // The column title and the detail field share the same x and width, with 1 mm left between
        // columns.
        cab.rotulo(QRectF(x, 19.0, l[c] - 1, 3.6), cabecalho[c], kTexto.comNegrito(), a);
        det.campo(QRectF(x, 0.1, l[c] - 1, 3.6), campos[c].nome, kTexto, a);
        x += l[c];
    }

    Banda &sumario = r.sumario();
    // The summary grows to fit the closing lines, one per entry of totais(), with word wrapping.
    sumario.defineCresce(true);
    sumario.defineAltura(4.0);
    sumario.linha(kMargens.esquerda, 0.5, largura);
    ItemRotulo *totais =
        sumario.rotulo(QRectF(kMargens.esquerda, 1.5, largura, 3.6), e.totais().join(QLatin1Char('\n')), kTexto);
    totais->defineQuebraLinhas(true);

    Banda &rodape = r.rodapePagina();
    rodape.defineAltura(8.0);
    layout::rodape(rodape, kMargens, QStringLiteral("Origem do valor"), 1.0);
}

} // namespace ensino
