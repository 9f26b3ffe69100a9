#pragma once
// In-memory row table: the generators' working tables and the report engine's data.
// Fields are defined on first use (integer, string of a length, double); a NULL value is
// an invalid QVariant, distinct from 0 and from the empty text. A cell may keep the origin of the
// amount stored in it (Origem.h); copies of the table and of its rows keep the origins.
#include "table/Origem.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace ensino {

class Filtro;
struct LinhaFonte;
class Valor;

enum class TipoCampo { Inteiro, Texto, Real };

struct DefCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0; // characters, for Texto
};

class TabelaLinhas {
public:
    explicit TabelaLinhas(QString nome = {});

    const QString &nome() const { return m_nome; }
    // The generator operation that filled the table ("TEnsinoQ2.GeraQuadro"), set by the run's reading.
    const QString &operacao() const { return m_operacao; }
    void defineOperacao(const QString &operacao) { m_operacao = operacao; }
    // What the origins name the table by: the operation, or the name when no operation filled it.
    QString descricao() const;

    // Field definitions.
    bool temDefinicoes() const { return !m_campos.isEmpty(); }
    void defineCampo(const QString &nome, TipoCampo tipo, int tamanho = 0);
    void criaTabela(); // creates the (empty) table from the definitions and opens it
    // A generator's table preparation: close; when the table has no field definitions yet,
    // define these and create it; open. Later runs keep the first definition (and the rows the
    // caller left in the table).
    void prepara(const QVector<DefCampo> &definicoes);
    const QVector<DefCampo> &campos() const { return m_campos; }
    int indiceCampo(const QString &nome) const; // case-insensitive; -1 when absent
    int campoObrigatorio(const QString &nome) const; // as indiceCampo, raises Erro when absent

    // State.
    bool aberta() const { return m_aberta; }
    void abre();
    void fecha();
    void esvazia();

    // Rows, in insertion order; values are coerced to the field's type
    // (texts cut to the field size; a NULL stays NULL).
    int linhas() const { return int(m_linhas.size()); }
    int acrescenta(); // a new row with every field NULL; returns its position
    // Writes a value; the cell keeps `origem`, or no origin.
    void define(int linha, const QString &campo, const QVariant &valor, OrigemPtr origem = nullptr);
    // Writes an amount with its origin.
    void guarda(int linha, const QString &campo, const Valor &valor);
    OrigemPtr origem(int linha, const QString &campo) const; // none when not recorded
    QVariant valor(int linha, const QString &campo) const;
    QVariant valor(int linha, int campo) const { return m_linhas[linha][campo]; }
    // An empty text written into a numeric field makes it NULL; a value that is not a
    // number there raises Erro.
    double real(int linha, const QString &campo) const;    // NULL reads 0
    QString texto(int linha, const QString &campo) const;  // NULL reads ""

    // First row, in insertion order, whose fields equal the values (NULL equals ""
    // for texts); -1 when none.
    int localiza(const QStringList &campos, const QVariantList &valores) const;

    // Print order: "QUADRO;SEQ;RECEITA"; rows with equal keys keep insertion order.
    void defineIndice(const QString &nomesCampos);
    const QString &indice() const { return m_indice; }
    QVector<int> ordem() const;

    // Filter expressions (see Filtro.h).
    QVector<int> filtra(const Filtro &filtro) const;         // admitted rows, insertion order
    QVector<int> filtra(const QString &expressao) const;
    double soma(const QString &campo, const QString &expressao) const; // NULL counts 0
    double primeiro(const QString &campo, const QString &expressao) const; // 0 when none; print order

    // Amounts as operands of another amount, with their origins. `celula`: a cell, as a reference
    // to its row; `somaValor` and `primeiroValor`: as soma and primeiro, referring to the rows read;
    // `guardado`: the stored amount with the origin recorded in the cell (or as a plain number).
    Valor celula(int linha, const QString &campo) const;
    Valor somaValor(const QString &campo, const QString &expressao) const;
    Valor primeiroValor(const QString &campo, const QString &expressao) const;
    Valor guardado(int linha, const QString &campo) const;
    // A cell as the origin window opens it: the amount (a real field, or any field with a recorded
    // origin) as a reference to its row; none for a caption or a code.
    OrigemPtr quantia(int linha, const QString &campo) const;
    // The row as it is now, with the origins of its cells.
    std::shared_ptr<const LinhaFonte> linhaFonte(int linha) const;

    TabelaLinhas copia() const; // snapshot of definitions and rows
    // The same, with only the rows `expressao` admits (in insertion order).
    TabelaLinhas copia(const QString &expressao) const;
    // Takes the definitions, rows, print order and state of `outra`, keeping this table's name.
    void recebe(const TabelaLinhas &outra);

private:
    QString nomeParaMensagem() const;
    void exigeAberta() const;
    void exigeLinha(int linha) const;
    QVariant coage(int campo, const QVariant &valor) const;
    double numero(int campo, const QVariant &valor) const;
    QVector<int> camposDoIndice(const QString &nomesCampos) const;
    int primeiraAdmitida(const QVector<int> &admitidas) const; // -1 when none
    int comparaValores(int campo, const QVariant &a, const QVariant &b) const;

    QString m_nome;
    QString m_operacao;
    QVector<DefCampo> m_campos;
    QVector<QVector<QVariant>> m_linhas;
    QVector<QVector<OrigemPtr>> m_origens; // by row, then by field; empty until a cell gets one
    QString m_indice;
    bool m_aberta = false;
};

} // namespace ensino
