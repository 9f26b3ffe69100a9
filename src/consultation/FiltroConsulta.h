#pragma once
// The filters of the account consultation, as typed: prefixes of the journal's codes, a period,
// a function and a subfunction range. A field counts when it holds more than blanks; the period
// and the subfunction range count only with both ends filled.
//
// validaFiltro refuses, before any query runs and naming the field, a prefix longer than the
// column it is compared with or holding a character the database cannot store (Windows-1252), and
// a function or subfunction that is not a whole number. Whatever it admits is compared literally:
// quotes, "%" and "_" included.
#include "base/Erro.h"

#include <QDate>
#include <QString>

namespace ensino {

enum class CampoConsulta { Conta, Categoria, Funcao, SubfuncaoDe, SubfuncaoAte, FonGrupo, VinGrupo, VinCodigo };

struct FiltroConsulta {
    QString conta;     // prefix of the accounting account (BALCO)
    QString categoria; // prefix of the commitment's economic category
    QDate de, ate;     // journal date range, both ends included
    QString funcao;    // exact function
    QString subfuncaoDe, subfuncaoAte; // subfunction range, both ends included
    QString fonGrupo, vinGrupo, vinCodigo; // prefixes of the source and earmarking codes
};

QString rotuloCampo(CampoConsulta campo);  // the field's label: "Conta (Balco)", "Função", ...
int tamanhoMaximo(CampoConsulta campo);    // characters a field can usefully hold

class ErroFiltroConsulta : public Erro {
public:
    ErroFiltroConsulta(CampoConsulta campo, const QString &mensagem) : Erro(mensagem), m_campo(campo) {}
    CampoConsulta campo() const { return m_campo; }

private:
    CampoConsulta m_campo;
};

// Raises ErroFiltroConsulta for the first field, in the form's tab order, that is refused.
void validaFiltro(const FiltroConsulta &filtro);

} // namespace ensino
