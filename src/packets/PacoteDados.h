#pragma once
// An in-memory data set in the shape of the platform's XML data packet (PacoteXml.h): the field
// descriptions in order and the current rows. A NULL value is an invalid QVariant, distinct from
// the empty text. Values are typed by the field: texts QString, booleans bool, integers qint64,
// doubles double, dates QDate, date-times QDateTime; a field of another type keeps its text.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace ensino {

struct CampoPacote {
    QString nome;  // attrname
    QString tipo;  // fieldtype as written: "string", "string.uni", "boolean", "i4", "r8", "date", "dateTime", ...
    int largura = 0; // WIDTH; 0 when the packet gives none
    QList<QPair<QString, QString>> outros; // other attributes (SUBTYPE, required, ...), kept as read
};

class PacoteDados {
public:
    PacoteDados() = default;
    explicit PacoteDados(QList<CampoPacote> campos) : m_campos(std::move(campos)) {}

    const QList<CampoPacote> &campos() const { return m_campos; }
    int indiceCampo(const QString &nome) const; // case-insensitive; -1 when absent
    // Adds the field (NULL in every row) when the set has none of that name; returns its index.
    int garanteCampo(const CampoPacote &campo);

    int linhas() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.isEmpty(); }
    int acrescenta(); // a new row with every field NULL; returns its position
    // A field the set does not have reads NULL.
    QVariant valor(int linha, const QString &campo) const;
    QVariant valor(int linha, int campo) const { return m_linhas[linha][campo]; }
    // Raises Erro when the set has no such field.
    void define(int linha, const QString &campo, const QVariant &valor);
    void define(int linha, int campo, const QVariant &valor) { m_linhas[linha][campo] = valor; }
    // First row whose field holds exactly this text; -1 when none.
    int localiza(const QString &campo, const QString &texto) const;

private:
    QList<CampoPacote> m_campos;
    QVector<QVector<QVariant>> m_linhas;
};

} // namespace ensino
