#pragma once
// An open cursor over the rows of a SELECT. Values come out as QVariant: NULL is an invalid
// QVariant; integers are qint64; NUMERIC/DECIMAL with decimals are exact fb::Decimal; texts are
// QString (decoded from Windows-1252); DATE is QDate, TIMESTAMP QDateTime; blobs QByteArray
// (text blobs QString).
#include "firebird/FbDecimal.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace ensino::fb {

struct EstadoCursor;

class Consulta {
public:
    Consulta();
    explicit Consulta(std::unique_ptr<EstadoCursor> estado);
    Consulta(Consulta &&) noexcept;
    Consulta &operator=(Consulta &&) noexcept;
    ~Consulta();

    bool proxima();               // moves to the next row; false at the end (the cursor is then closed)
    void fecha();
    bool aberta() const;

    const QStringList &colunas() const;
    int coluna(const QString &nome) const; // case-insensitive; raises Erro when absent

    QVariant valor(int coluna) const;
    QVariant valor(const QString &coluna) const;
    bool nulo(const QString &c) const { return !valor(c).isValid(); }
    double real(const QString &c) const { return fb::real(valor(c)); }
    QString texto(const QString &c) const { return fb::texto(valor(c)); }
    qint64 inteiro(const QString &c) const { return valor(c).toLongLong(); }
    QDate data(const QString &c) const;

private:
    std::unique_ptr<EstadoCursor> m_estado;
};

} // namespace ensino::fb
