#pragma once
// A row of a statement's table as it was when an amount was computed from it: the tables a
// generator reads from other generators are discarded when it returns, so the row travels with
// the amount's origin, with the origins of its own amounts.
#include "table/Origem.h"
#include "table/TabelaLinhas.h"

#include <QVariant>
#include <QVector>

namespace ensino {

struct LinhaFonte {
    QString tabela;   // the table's name (the CSV's file name for a statement's own tables)
    QString operacao; // the generator operation that filled it ("TEnsinoQ2.GeraQuadro"); may be empty
    QString indice;   // the table's print order fields, "QUADRO;SEQ;RECEITA"
    QVector<DefCampo> campos;
    QVector<QVariant> valores;
    QVector<OrigemPtr> origens; // by field; shorter when the last fields have none
    int posicao = -1;           // the row's position in the table

    int indiceCampo(const QString &campo) const; // -1 when absent
    QVariant valor(const QString &campo) const;  // NULL when absent
    OrigemPtr origem(const QString &campo) const;
};

} // namespace ensino
