/*
 * Turns prepared pages into text descriptions, hit tests, pictures and PDF. Each output reads the
 * stored pages and leaves them unchanged.
 */
#include "report/RelatorioPreparado.h"

#include "report/DocumentoPdf.h"
#include "report/MapaFontes.h"
#include "report/PintorPagina.h"

#include <QPainter>

namespace ensino {

namespace {

QString mm(double valor)
{
    const QString texto = QString::number(valor, 'f', 1);
    // Rounding a small negative gives "-0.0"; it is written as "0.0" so it matches zero.
    return texto == QLatin1String("-0.0") ? QStringLiteral("0.0") : texto;
}

QString estilo(const Primitiva &p)
{
    switch (p.tipo) {
    case Primitiva::Tipo::Texto: {
        const QChar alinhamento = p.alinhamento == Alinhamento::Direita ? QLatin1Char('D')
            : p.alinhamento == Alinhamento::Centro                      ? QLatin1Char('C')
                                                                        : QLatin1Char('E');
        return QStringLiteral("%1 %2 %3%4 %5")
            .arg(MapaFontes::familiaInstalada(p.fonte.familia))
            .arg(p.fonte.pontos)
            .arg(p.fonte.negrito ? QLatin1Char('N') : QLatin1Char('-'))
            .arg(p.fonte.italico ? QLatin1Char('I') : QLatin1Char('-'))
            .arg(alinhamento);
    }
    case Primitiva::Tipo::Linha:
        return QStringLiteral("%1pt").arg(p.espessura);
    case Primitiva::Tipo::Retangulo:
        return p.cor.name() + (p.espessura > 0 ? QStringLiteral(" borda %1pt").arg(p.espessura) : QString());
    case Primitiva::Tipo::Imagem:
        return QStringLiteral("%1x%2").arg(p.imagem.width()).arg(p.imagem.height());
    }
    return {};
}

QString tipo(Primitiva::Tipo t)
{
    switch (t) {
    case Primitiva::Tipo::Texto:
        return QStringLiteral("texto");
    case Primitiva::Tipo::Linha:
        return QStringLiteral("linha");
    case Primitiva::Tipo::Retangulo:
        return QStringLiteral("retangulo");
    case Primitiva::Tipo::Imagem:
        return QStringLiteral("imagem");
    }
    return {};
}

} // namespace

QString RelatorioPreparado::descreve() const
{
    QString saida;
    for (int i = 0; i < paginas(); ++i) {
        for (const Primitiva &p : m_paginas[i].primitivas) {
            const QRectF &r = p.retangulo;
            // E.g. "1 texto 6.4 6.4 50.0 4.2 | <family> 10 N- E | Total".
            saida += QStringLiteral("%1 %2 %3 %4 %5 %6 | %7")
                         .arg(i + 1)
                         .arg(tipo(p.tipo), mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()), estilo(p));
            if (p.tipo == Primitiva::Tipo::Texto)
                saida += QStringLiteral(" | ") + p.texto;
            saida += QLatin1Char('\n');
        }
    }
    return saida;
}

const Primitiva *RelatorioPreparado::quantiaEm(int indice, const QPointF &ponto) const
{
    if (indice < 0 || indice >= paginas())
        return nullptr;
    const QVector<Primitiva> &primitivas = m_paginas[indice].primitivas;
    // Searched from the end, so of overlapping texts the one drawn last, and so on top, wins.
    for (auto p = primitivas.crbegin(); p != primitivas.crend(); ++p)
        if (p->tipo == Primitiva::Tipo::Texto && p->origem && p->retangulo.contains(ponto))
            return &*p;
    return nullptr;
}

void RelatorioPreparado::desenha(int indice, QPainter &pintor) const
{
    PintorPagina().desenha(pintor, m_paginas[indice]);
}

QImage RelatorioPreparado::imagem(int indice, double pontosPorPolegada) const
{
    const QSizeF tamanho = m_paginas[indice].tamanho;
    // A4 portrait at 96 dpi: 210 / 25.4 × 96 = 793.7 rounds to 794 by 1123 pixels.
    QImage imagem(qRound(tamanho.width() / 25.4 * pontosPorPolegada),
                  qRound(tamanho.height() / 25.4 * pontosPorPolegada), QImage::Format_RGB32);
    // 96 dpi is 3779.5 dots per metre, stored as 3780, so the image keeps its resolution.
    const int pontosPorMetro = qRound(pontosPorPolegada / 25.4 * 1000.0);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    // RGB32 starts undefined, so the paper is filled white before drawing.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    desenha(indice, pintor);
    return imagem;
}

void RelatorioPreparado::gravaPdf(AlvoSaida &alvo, const QString &titulo) const
{
    DocumentoPdf documento(titulo);
    documento.acrescenta(*this);
    documento.grava(alvo);
}

} // namespace ensino
