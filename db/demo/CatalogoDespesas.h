#pragma once
// Budget lines (DESDIS) of the demo year with their yearly appropriation, and the unpaid
// commitments carried over from the year before (restos a pagar, DESPES without a budget line).
#include <QString>
#include <vector>

namespace ensino::db::demo {

struct Ficha {
    int ficha;
    int ug;
    QString funcao;
    QString subfuncao;
    QString catec;         // economic category c.g.mm.ee.dd; the modality is mm
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    qint64 dotacao;        // initial appropriation, cents
    QString conta;         // bank account that pays it
    bool classificacaoNoLancamento; // journal entries carry function, subfunction and category themselves

    int modalidade() const { return catec.mid(4, 2).toInt(); }
    bool pessoal() const { return catec.startsWith(QLatin1String("3.1.")); }
    bool educacao() const { return funcao == QLatin1String("12"); }
    int pkemp() const { return ficha * 100 + 1; } // the year's commitment of the line
};

struct RestoAPagar {
    int pkemp;
    int ug;
    QString catecAnterior;
    QString programaAnterior; // CFPRO_ANT: function.subfunction.programme.action of the year before
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    qint64 valor;          // cents
    QString conta;
    QString credor;
};

const std::vector<Ficha> &fichas();
const std::vector<RestoAPagar> &restosAPagar();
// Fictitious creditor of a commitment of category `catec`.
QString credorDaCategoria(const QString &catec);

} // namespace ensino::db::demo
