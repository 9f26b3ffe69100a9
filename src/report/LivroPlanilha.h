#pragma once
// A workbook of report sheets (FolhaPlanilha.h), one worksheet each: numbers as numbers in their
// format, texts as the page prints them, bold and italic as on the page, the heading rows frozen and
// repeated on every printed page, A4 in the report's orientation, one page wide.
// The workbook goes to a target of a batch of outputs (LoteSaida.h): the library puts it together,
// with its scratch files, in the target's private temporary folder, and the batch renames it into
// place.
#include "report/RelatorioPreparado.h"

#include <QStringList>
#include <utility>

namespace ensino {

class AlvoSaida;

class LivroPlanilha {
public:
    // The sheets of a prepared report: the first one named `nome`, the others `nome` + " - " + the
    // name of their table. Names are made valid for the spreadsheet (at most 31 characters, none of
    // []:*?/\) and unique in the workbook.
    void acrescenta(const QString &nome, const RelatorioPreparado &relatorio);

    int folhas() const { return int(m_folhas.size()); }
    QStringList nomes() const;

    // Raises Erro naming the file and the cause when it cannot be written.
    void grava(AlvoSaida &alvo) const;

private:
    QString nomeLivre(QString nome) const;

    QVector<std::pair<QString, FolhaPlanilha>> m_folhas;
};

} // namespace ensino
