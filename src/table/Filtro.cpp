/*
 * Compiles a small SQL-like filter text into a tree and tests table rows against it. Analisador
 * splits the text into symbols, then parses by recursive descent: OR over AND over NOT,
 * parentheses and comparisons. Each field name is resolved to its column index and type in the
 * given table, and any error throws Erro with the text and a reason. Filtro keeps the tree and the
 * field list it was built for: serveParaCampos checks a table against that list, and admite
 * evaluates the tree on a row indexed by field. An empty text gives no tree, which admits every
 * row.
 */
#include "table/Filtro.h"

#include "base/Erro.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace ensino {

namespace {

enum class Operador { Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual };

// numerica tells whether numero holds the value; texto keeps a quoted constant as written and
// stays empty for a bare number.
struct Constante {
    bool numerica = false;
    double numero = 0;
    QString texto;
};

struct Simbolo {
    enum class Tipo { Nome, Texto, Numero, Operador, Abre, Fecha, Virgula, Fim };
    Tipo tipo = Tipo::Fim;
    QString texto; // name, string constant (unquoted), number or operator as written
    qsizetype posicao = 0;
    qsizetype tamanho = 0;
};

bool numeroDeTexto(const QString &texto, double &numero)
{
    bool ok = false;
    // Uses the C locale, so '.' is the decimal separator whatever the user's locale, and blanks
    // around the number are allowed.
    numero = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok;
}

// "%" matches any run of characters, "_" exactly one; everything else matches itself.
bool casaPadrao(QStringView texto, QStringView padrao)
{
    // Greedy matching that backtracks to the last %; retomada is where the text resumes, so each
    // retry lets % take one more character. For "abc" against "a%c", 'c' fails on 'b', the retry
    // restarts at t=2 and matches. The comparison is case-sensitive.
    qsizetype t = 0, p = 0, curinga = -1, retomada = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == u'%') {
            curinga = p++;
            retomada = t;
        } else if (p < padrao.size() && (padrao[p] == u'_' || padrao[p] == texto[t])) {
            ++t;
            ++p;
        } else if (curinga >= 0) {
            p = curinga + 1;
            t = ++retomada;
        } else {
            return false;
        }
    }
    // A trailing % may match nothing, so "ab" matches "ab%".
    while (p < padrao.size() && padrao[p] == u'%')
        ++p;
    return p == padrao.size();
}

bool aplica(Operador op, int resultado)
{
    switch (op) {
    case Operador::Igual: return resultado == 0;
    case Operador::Diferente: return resultado != 0;
    case Operador::Menor: return resultado < 0;
    case Operador::MenorIgual: return resultado <= 0;
    case Operador::Maior: return resultado > 0;
    case Operador::MaiorIgual: return resultado >= 0;
    }
    return false;
}

// Returns -1, 0 or 1; with NaN on either side both tests are false, so it reports 0, meaning
// equal.
int comparaNumeros(double a, double b) { return int(a > b) - int(a < b); }

} // namespace

struct Filtro::No {
    enum class Tipo { E, Ou, Nao, Compara, Semelhante, Pertence };
    Tipo tipo = Tipo::Compara;
    std::vector<std::unique_ptr<const No>> filhos; // E, Ou: two or more; Nao: one
    // Column index in the row, set only for the three comparison kinds.
    int campo = -1;
    TipoCampo tipoCampo = TipoCampo::Texto;
    Operador op = Operador::Igual;
    bool prefixo = false;        // text constant "abc*" with = or <>
    QVector<Constante> valores;  // Compara: one; Pertence: the list; Semelhante: the pattern

    // NULL or invalid values fail every comparison, LIKE and IN alike, so under NOT they become
    // true.
    bool admite(const QVector<QVariant> &linha) const
    {
        switch (tipo) {
        case Tipo::E:
            return std::all_of(filhos.begin(), filhos.end(), [&](const auto &f) { return f->admite(linha); });
        case Tipo::Ou:
            return std::any_of(filhos.begin(), filhos.end(), [&](const auto &f) { return f->admite(linha); });
        case Tipo::Nao: return !filhos.front()->admite(linha);
        case Tipo::Compara:
        case Tipo::Semelhante:
        case Tipo::Pertence: break;
        }
        const QVariant &valor = linha[campo];
        if (!valor.isValid() || valor.isNull())
            return false;
        if (tipo == Tipo::Semelhante)
            return casaPadrao(valor.toString(), valores.first().texto);
        if (tipo == Tipo::Pertence)
            return std::any_of(valores.begin(), valores.end(),
                               [&](const Constante &c) { return compara(valor, c, Operador::Igual, false); });
        return compara(valor, valores.first(), op, prefixo);
    }

    bool compara(const QVariant &valor, const Constante &c, Operador operador, bool comPrefixo) const
    {
        // On numeric fields c.numero always holds the value, because quoted constants were
        // converted during parsing.
        if (tipoCampo != TipoCampo::Texto)
            return aplica(operador, comparaNumeros(valor.toDouble(), c.numero));
        const QString texto = valor.toString();
        // A bare number against a text field reads the field's text as a number; text that does
        // not parse fails whatever the operator, even <>.
        if (c.numerica) {
            double numero = 0;
            return numeroDeTexto(texto, numero) && aplica(operador, comparaNumeros(numero, c.numero));
        }
        // Prefix form: "abc*" with = admits texts starting with "abc", and with <> it admits those
        // that do not.
        if (comPrefixo)
            return texto.startsWith(c.texto) == (operador == Operador::Igual);
        // Otherwise texts compare case-sensitively by UTF-16 code unit, so "B" sorts before "a".
        return aplica(operador, texto.compare(c.texto, Qt::CaseSensitive));
    }
};

namespace {

using No = Filtro::No;
using NoPtr = std::unique_ptr<const No>;

class Analisador {
public:
    Analisador(const TabelaLinhas &tabela, const QString &texto) : m_tabela(tabela), m_texto(texto)
    {
        separaSimbolos();
    }

    NoPtr analisa()
    {
        // An empty or blank text gives no tree, which Filtro takes as admitting every row.
        if (atual().tipo == Simbolo::Tipo::Fim)
            return nullptr;
        NoPtr raiz = expressao();
        // Leftover text after a complete expression, such as an unmatched ')', is an error and is
        // not ignored.
        if (atual().tipo != Simbolo::Tipo::Fim)
            falha(QStringLiteral("texto a mais a partir de \"%1\"").arg(m_texto.mid(atual().posicao).trimmed()));
        return raiz;
    }

private:
    [[noreturn]] void falha(const QString &motivo) const
    {
        throw Erro(QStringLiteral("Expressão de filtro inválida: %1 (%2)").arg(m_texto, motivo));
    }

    void separaSimbolos()
    {
        using T = Simbolo::Tipo;
        // One pass over the text; each symbol records its start and length for error messages, and
        // a final Fim symbol keeps atual() from running past the list.
        qsizetype i = 0;
        const qsizetype n = m_texto.size();
        const auto digito = [&](qsizetype k) { return k < n && m_texto[k].isDigit(); };
        while (true) {
            while (i < n && m_texto[i].isSpace())
                ++i;
            Simbolo s;
            s.posicao = i;
            if (i >= n) {
                m_simbolos.append(s);
                return;
            }
            const QChar c = m_texto[i];
            if (c == u'\'') {
                s.tipo = T::Texto;
                ++i;
                while (true) {
                    if (i >= n)
                        falha(QStringLiteral("texto iniciado na posição %1 sem apóstrofo final").arg(s.posicao + 1));
                    if (m_texto[i] == u'\'') {
                        // A doubled apostrophe inside quotes gives one, so 'it''s' reads as it's.
                        if (i + 1 < n && m_texto[i + 1] == u'\'') { // '' stands for one apostrophe
                            s.texto += u'\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    s.texto += m_texto[i++];
                }
            } else if (c.isDigit() || ((c == u'-' || c == u'+') && digito(i + 1))) {
                s.tipo = T::Numero;
                ++i;
                while (digito(i))
                    ++i;
                if (i < n && m_texto[i] == u'.' && digito(i + 1)) {
                    ++i;
                    while (digito(i))
                        ++i;
                }
                s.texto = m_texto.mid(s.posicao, i - s.posicao);
            } else if (c.isLetter() || c == u'_') {
                s.tipo = T::Nome;
                while (i < n && (m_texto[i].isLetterOrNumber() || m_texto[i] == u'_'))
                    ++i;
                s.texto = m_texto.mid(s.posicao, i - s.posicao);
            } else if (c == u'=' || c == u'<' || c == u'>') {
                s.tipo = T::Operador;
                ++i;
                // Only "<>", "<=" and ">=" take two characters; "=<" becomes two operators and
                // then fails where a value is expected.
                if (i < n && ((c == u'<' && (m_texto[i] == u'>' || m_texto[i] == u'=')) || (c == u'>' && m_texto[i] == u'=')))
                    ++i;
                s.texto = m_texto.mid(s.posicao, i - s.posicao);
            } else if (c == u'(' || c == u')' || c == u',') {
                s.tipo = c == u'(' ? T::Abre : c == u')' ? T::Fecha : T::Virgula;
                s.texto = c;
                ++i;
            } else {
                falha(QStringLiteral("caractere inesperado \"%1\" na posição %2").arg(c).arg(i + 1));
            }
            s.tamanho = i - s.posicao;
            m_simbolos.append(s);
        }
    }

    const Simbolo &atual() const { return m_simbolos[m_pos]; }
    void avanca() { ++m_pos; }

    bool palavra(const char *chave) const
    {
        return atual().tipo == Simbolo::Tipo::Nome && atual().texto.compare(QLatin1String(chave), Qt::CaseInsensitive) == 0;
    }

    // These words are never taken as field names, so a field called IN cannot be filtered on.
    bool palavraReservada() const
    {
        for (const char *chave : {"AND", "OR", "NOT", "LIKE", "IN"})
            if (palavra(chave))
                return true;
        return false;
    }

    QString descreveAtual() const
    {
        return atual().tipo == Simbolo::Tipo::Fim ? QStringLiteral("o fim da expressão")
                                                  : QStringLiteral("\"%1\"").arg(m_texto.mid(atual().posicao, atual().tamanho));
    }

    // Operands joined by one keyword become the children of a single node.
    template <typename Operando>
    NoPtr sequencia(const char *chave, No::Tipo tipo, Operando operando)
    {
        // One node per keyword level: "a OR b OR c" gives one Ou node with three children, not a
        // nested chain.
        NoPtr primeiro = operando();
        if (!palavra(chave))
            return primeiro;
        auto no = std::make_unique<No>();
        no->tipo = tipo;
        no->filhos.push_back(std::move(primeiro));
        while (palavra(chave)) {
            avanca();
            no->filhos.push_back(operando());
        }
        return no;
    }

    NoPtr expressao()
    {
        return sequencia("OR", No::Tipo::Ou, [this] { return termo(); });
    }

    NoPtr termo()
    {
        return sequencia("AND", No::Tipo::E, [this] { return fator(); });
    }

    // Nesting (parentheses and NOT) is bounded so that no text can exhaust the stack.
    NoPtr fator()
    {
        // Every parenthesis and NOT passes through here, so 200 nested levels are accepted and the
        // 201st throws.
        if (++m_profundidade > profundidadeMaxima)
            falha(QStringLiteral("mais de %1 níveis de parênteses ou NOT").arg(profundidadeMaxima));
        NoPtr no = fatorSemLimite();
        --m_profundidade;
        return no;
    }

    NoPtr fatorSemLimite()
    {
        if (palavra("NOT")) {
            avanca();
            auto no = std::make_unique<No>();
            no->tipo = No::Tipo::Nao;
            no->filhos.push_back(fator());
            return no;
        }
        if (atual().tipo == Simbolo::Tipo::Abre) {
            const qsizetype abertura = atual().posicao;
            avanca();
            // Parentheses add no node; the inner expression's tree is returned as it is.
            NoPtr no = expressao();
            if (atual().tipo != Simbolo::Tipo::Fecha)
                falha(QStringLiteral("o parêntese aberto na posição %1 não foi fechado; encontrado %2")
                          .arg(abertura + 1)
                          .arg(descreveAtual()));
            avanca();
            return no;
        }
        return comparacao();
    }

    NoPtr comparacao()
    {
        if (atual().tipo != Simbolo::Tipo::Nome || palavraReservada())
            falha(QStringLiteral("esperado um nome de campo; encontrado %1").arg(descreveAtual()));
        auto no = std::make_unique<No>();
        const QString nomeCampo = atual().texto;
        // Names are resolved now, so the tree holds column indexes and each row is read by
        // position.
        no->campo = m_tabela.indiceCampo(nomeCampo);
        if (no->campo < 0)
            falha(QStringLiteral("o campo %1 não existe na tabela %2")
                      .arg(nomeCampo, m_tabela.nome().isEmpty() ? QStringLiteral("(sem nome)") : m_tabela.nome()));
        no->tipoCampo = m_tabela.campos()[no->campo].tipo;
        avanca();

        if (palavra("LIKE")) {
            avanca();
            // LIKE takes only a quoted text, even on a numeric field, whose value is then matched
            // through its text form.
            if (atual().tipo != Simbolo::Tipo::Texto)
                falha(QStringLiteral("LIKE espera um texto entre apóstrofos; encontrado %1").arg(descreveAtual()));
            no->tipo = No::Tipo::Semelhante;
            no->valores.append(Constante{false, 0, atual().texto});
            avanca();
            return no;
        }
        if (palavra("IN")) {
            avanca();
            if (atual().tipo != Simbolo::Tipo::Abre)
                falha(QStringLiteral("IN espera uma lista entre parênteses; encontrado %1").arg(descreveAtual()));
            avanca();
            no->tipo = No::Tipo::Pertence;
            // IN needs at least one value; an empty "()" fails in constante.
            no->valores.append(constante(*no, QStringLiteral("IN")));
            while (atual().tipo == Simbolo::Tipo::Virgula) {
                avanca();
                no->valores.append(constante(*no, QStringLiteral(",")));
            }
            if (atual().tipo != Simbolo::Tipo::Fecha)
                falha(QStringLiteral("a lista de IN não foi fechada; encontrado %1").arg(descreveAtual()));
            avanca();
            return no;
        }
        if (atual().tipo != Simbolo::Tipo::Operador)
            falha(QStringLiteral("esperado um operador de comparação após %1; encontrado %2").arg(nomeCampo, descreveAtual()));
        const QString op = atual().texto;
        no->op = op == u"=" ? Operador::Igual
               : op == u"<>" ? Operador::Diferente
               : op == u"<" ? Operador::Menor
               : op == u"<=" ? Operador::MenorIgual
               : op == u">" ? Operador::Maior
                            : Operador::MaiorIgual;
        avanca();
        Constante c = constante(*no, op);
        // Only a quoted text of two or more characters ending in '*' with = or <> becomes a prefix
        // test; '*' alone, or with <, >, keeps the asterisk literally.
        if (!c.numerica && (no->op == Operador::Igual || no->op == Operador::Diferente) && c.texto.size() >= 2
            && c.texto.endsWith(u'*')) {
            no->prefixo = true;
            c.texto.chop(1);
        }
        no->valores.append(c);
        return no;
    }

    // A value after `depois`; numeric fields take only numbers (written bare or quoted).
    Constante constante(const No &no, const QString &depois)
    {
        Constante c;
        if (atual().tipo == Simbolo::Tipo::Numero) {
            c.numerica = true;
            numeroDeTexto(atual().texto, c.numero);
        } else if (atual().tipo == Simbolo::Tipo::Texto) {
            c.texto = atual().texto;
            if (no.tipoCampo != TipoCampo::Texto) {
                // On a numeric field a quoted value must parse as a number: '12.5' is accepted,
                // while '12,5' is refused.
                c.numerica = numeroDeTexto(c.texto, c.numero);
                if (!c.numerica)
                    falha(QStringLiteral("o campo %1 é numérico e '%2' não é um número")
                              .arg(m_tabela.campos()[no.campo].nome, c.texto));
            }
        } else {
            falha(QStringLiteral("falta o valor após \"%1\"; encontrado %2").arg(depois, descreveAtual()));
        }
        avanca();
        return c;
    }

    const TabelaLinhas &m_tabela;
    // A reference to the caller's text; this holds because the Analisador lives only inside the
    // Filtro constructor.
    const QString &m_texto;
    QVector<Simbolo> m_simbolos;
    int m_pos = 0;
    int m_profundidade = 0;
    static constexpr int profundidadeMaxima = 200;
};

} // namespace

// The field list is copied so serveParaCampos can later check a table against the one the column
// indexes were resolved for; a parse error throws from here, and no Filtro is made.
Filtro::Filtro(const TabelaLinhas &tabela, const QString &expressao)
    : m_expressao(expressao), m_campos(tabela.campos()), m_raiz(Analisador(tabela, expressao).analisa())
{
}

Filtro::~Filtro() = default;

// Names and types must match in the same order; a renamed, retyped, added or reordered field makes
// the filter unusable for that table.
bool Filtro::serveParaCampos(const QVector<DefCampo> &campos) const
{
    if (campos.size() != m_campos.size())
        return false;
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nome != m_campos[i].nome || campos[i].tipo != m_campos[i].tipo)
            return false;
    return true;
}

// No tree admits every row.
bool Filtro::admite(const QVector<QVariant> &linha) const { return !m_raiz || m_raiz->admite(linha); }

} // namespace ensino
