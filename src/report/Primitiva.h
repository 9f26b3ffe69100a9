#pragma once
// One drawing element of a prepared page, in millimetres from the top-left corner of the
// paper (inside a band: from the band's top-left corner).
#include "report/Alinhamento.h"
#include "report/Fonte.h"
#include "table/Origem.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace ensino {

struct Primitiva {
    enum class Tipo { Texto, Linha, Retangulo, Imagem };

    Tipo tipo = Tipo::Texto;
    QRectF retangulo;      // a line runs from the top-left to the bottom-right corner
    QString texto;         // Texto: one line, as it prints
    Fonte fonte;           // Texto
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool numeracao = false; // Texto: "%1" and "%2" stand for the page number and the page count
    double espessura = 0;  // Linha, Retangulo border: points (0: no border)
    QColor cor = Qt::black; // Linha and text colour; Retangulo fill
    QImage imagem;         // Imagem, drawn over the whole rectangle
    OrigemPtr origem;      // Texto: where the amount printed came from (none for captions); not drawn
};

} // namespace ensino
