/*
 * Lays out the four amount columns, each with a percentage, from the single table kColunas. It
 * does so both as headings (cabecalho) and as detail fields (detalhe), so headings and fields
 * share the same left edges. When comDotacao is false, both functions leave out the first column.
 */
#include "printouts/ColunasAplicacao.h"

#include "report/Banda.h"
#include "report/Fonte.h"
#include "report/ItemCampo.h"

#include <QString>
#include <array>

namespace ensino::colunasAplicacao {

namespace {

const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kPercentual = QStringLiteral("0.00 %");
constexpr double kLarguraValor = 30.4;
constexpr double kLarguraPercentual = 14.3;
constexpr double kLarguraCabecalho = 45.5;

// Each column has a field named campo, with its percentage in campo + "_PER". The heading and the
// amount usually share a left edge.
struct Coluna {
    const char *campo;
    const char *titulo;
    const char *periodo;
    double cabecalho; // left edge of the heading
    double valor;     // left edge of the amount
    double percentual;
};
// For DOTACAO the amount spans 93.4 to 123.8 and the percentage 124.6 to 138.9. PAGO's amount
// starts at 232.0, 0.2 right of its heading.
const std::array<Coluna, 4> kColunas = {{
    {"DOTACAO", "Dotação Atualizada", "(para o Exercício)", 93.4, 93.4, 124.6},
    {"EMPENHADO", "Despesa Empenhada", "(até o Período)", 139.4, 139.4, 170.7},
    {"LIQUIDADO", "Despesa Liquidada", "(até o Período)", 185.5, 185.5, 216.7},
    {"PAGO", "Despesa Paga", "(até o Período)", 231.8, 232.0, 263.0},
}};
// The closing rule's right end is where PAGO's percentage ends: 263.0 + 14.3 = 277.3.
constexpr double kFimColunas = 277.3;

} // namespace

double cabecalho(Banda &banda, double topo, bool comDotacao, const Fonte &fonte)
{
    for (const Coluna &c : kColunas) {
        // This compares pointers to the same literal held in kColunas, so only the first entry is
        // skipped.
        if (!comDotacao && c.campo == kColunas[0].campo)
            continue;
        banda.rotulo(QRectF(c.cabecalho, topo, kLarguraCabecalho, 3.6), QString::fromUtf8(c.titulo), fonte,
                     Alinhamento::Centro);
        banda.rotulo(QRectF(c.cabecalho, topo + 3.6, kLarguraCabecalho, 3.6), QString::fromUtf8(c.periodo), fonte,
                     Alinhamento::Centro);
        // A rule under the caption, inset 0.5 from each side of the 45.5 heading.
        banda.linha(c.cabecalho + 0.5, topo + 7.6, kLarguraCabecalho - 1.0);
        banda.rotulo(QRectF(c.valor, topo + 8.2, kLarguraValor, 3.6), QStringLiteral("Valor"), fonte, Alinhamento::Direita);
        banda.rotulo(QRectF(c.percentual, topo + 8.2, kLarguraPercentual, 3.6), QStringLiteral("%"), fonte,
                     Alinhamento::Direita);
    }
    // The closing rule starts at the first column drawn: 93.4 gives a width of 183.9, and 139.4
    // gives 137.9.
    const double inicio = comDotacao ? kColunas[0].cabecalho : kColunas[1].cabecalho;
    banda.linha(inicio, topo + 12.2, kFimColunas - inicio);
    // The height is fixed: the closing rule at 12.2 plus 0.4.
    return 12.6;
}

QList<Item *> detalhe(Banda &banda, double topo, bool comDotacao, const Fonte &fonte, Alinhamento valores,
                      double inicioTitulo, double larguraTitulo)
{
    QList<Item *> dotacao;
    banda.campo(QRectF(inicioTitulo, topo, larguraTitulo, 3.6), QStringLiteral("TITULO"), fonte, Alinhamento::Centro);
    for (const Coluna &c : kColunas) {
        if (!comDotacao && c.campo == kColunas[0].campo)
            continue;
        const QString campo = QString::fromLatin1(c.campo);
        Item *valor = banda.campo(QRectF(c.valor, topo, kLarguraValor, 3.6), campo, fonte, valores, kValor);
        Item *percentual = banda.campo(QRectF(c.percentual, topo, kLarguraPercentual, 3.6),
                                       campo + QStringLiteral("_PER"), fonte, Alinhamento::Direita, kPercentual);
        // Only the appropriation's amount and percentage are collected, so the list is empty
        // without comDotacao.
        if (c.campo == kColunas[0].campo)
            dotacao << valor << percentual;
    }
    return dotacao;
}

} // namespace ensino::colunasAplicacao
