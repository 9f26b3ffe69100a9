#pragma once
// An Excel workbook read back in tests, from its parts (the zip opened with zlib, the XML read with
// Qt): the sheets in order, each with its cells (shared strings resolved, the number format and the
// font of each cell's style), its frozen rows, its page orientation and its column widths.
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace ensino::teste {

struct CelulaLida {
    QString texto;                // a text cell's text
    std::optional<double> numero; // a number cell's value
    QString formato;              // the number format's code ("General" for none)
    bool negrito = false;
    QString alinhamento;          // the style's horizontal alignment ("" for the default)
};

struct FolhaLida {
    QString nome;
    QMap<QPair<int, int>, CelulaLida> celulas; // (row, column), both from 0
    int linhasFixas = 0;
    QString orientacao;     // "landscape" or "portrait"
    int papel = 0;          // the paper code (9: A4)
    QMap<int, double> larguras; // column (from 0) -> width

    QVector<double> numeros() const;          // every number cell, by row and column
    QStringList textos() const;               // every text cell, by row and column
    QStringList linha(int linha) const;       // the row's cells as texts (numbers as the C locale writes them)
};

class LivroLido {
public:
    explicit LivroLido(const QString &caminho);

    const QString &erro() const { return m_erro; } // empty when the workbook was read
    const QVector<FolhaLida> &folhas() const { return m_folhas; }
    QStringList nomes() const;
    const FolhaLida *folha(const QString &nome) const;

private:
    QByteArray parte(const QString &nome);
    void le(const QString &caminho);

    QMap<QString, QByteArray> m_partes;
    QString m_erro;
    QVector<FolhaLida> m_folhas;
};

} // namespace ensino::teste
