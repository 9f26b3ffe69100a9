/*
 * Holds a named table of typed fields (text with a length, integer, real) whose rows are QVariant
 * values, with a parallel per-row vector of origins; m_linhas and m_origens always grow and shrink
 * together. Fields are defined first, then criaTabela or prepara opens the table. Rows are added
 * with acrescenta and filled with define or guarda while it is open, and reads work open or
 * closed. Filters are compiled through Filtro against the field definitions. Sums and first values
 * come back as Valor whose Origem trees hold LinhaFonte snapshots of the rows read.
 */
#include "table/TabelaLinhas.h"

#include "base/Erro.h"
#include "table/Filtro.h"
#include "table/LinhaFonte.h"
#include "table/Valor.h"

#include <QLocale>
#include <algorithm>
#include <numeric>
#include <cmath>
#include <limits>

namespace ensino {

namespace {

// An invalid QVariant and a null one both count as NULL.
bool ehNulo(const QVariant &v) { return !v.isValid() || v.isNull(); }

} // namespace

TabelaLinhas::TabelaLinhas(QString nome) : m_nome(std::move(nome)) {}

QString TabelaLinhas::nomeParaMensagem() const
{
    return m_nome.isEmpty() ? QStringLiteral("(sem nome)") : m_nome;
}

// The name is trimmed, and duplicates are found case-insensitively. Rows already present get a
// NULL cell appended, so every row keeps one value per field; their origins need no growth because
// they may be shorter.
void TabelaLinhas::defineCampo(const QString &nome, TipoCampo tipo, int tamanho)
{
    const QString limpo = nome.trimmed();
    if (limpo.isEmpty())
        throw Erro(QStringLiteral("Nome de campo vazio na tabela %1.").arg(nomeParaMensagem()));
    if (indiceCampo(limpo) >= 0)
        throw Erro(QStringLiteral("O campo %1 já está definido na tabela %2.").arg(limpo, nomeParaMensagem()));
    if (tipo == TipoCampo::Texto && tamanho <= 0)
        throw Erro(QStringLiteral("O campo de texto %1 da tabela %2 precisa de um tamanho.")
                       .arg(limpo, nomeParaMensagem()));
    m_campos.append(DefCampo{limpo, tipo, tipo == TipoCampo::Texto ? tamanho : 0});
    for (auto &linha : m_linhas)
        linha.append(QVariant());
}

// Discards all rows and origins before opening.
void TabelaLinhas::criaTabela()
{
    if (m_campos.isEmpty())
        throw Erro(QStringLiteral("A tabela %1 não tem campos definidos.").arg(nomeParaMensagem()));
    m_linhas.clear();
    m_origens.clear();
    m_aberta = true;
}

// Fields are defined from `definicoes` only when the table has none, and then criaTabela empties
// it. A table already defined keeps its rows and ignores the given definitions, and either way it
// ends open.
void TabelaLinhas::prepara(const QVector<DefCampo> &definicoes)
{
    fecha();
    if (!temDefinicoes()) {
        for (const DefCampo &d : definicoes)
            defineCampo(d.nome, d.tipo, d.tamanho);
        criaTabela();
    }
    abre();
}

int TabelaLinhas::indiceCampo(const QString &nome) const
{
    const QString limpo = nome.trimmed();
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nome.compare(limpo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Throws with the trimmed name when the field is absent.
int TabelaLinhas::campoObrigatorio(const QString &nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0)
        throw Erro(QStringLiteral("O campo %1 não existe na tabela %2.").arg(nome.trimmed(), nomeParaMensagem()));
    return i;
}

// Opening keeps the rows already present.
void TabelaLinhas::abre()
{
    if (m_campos.isEmpty())
        throw Erro(QStringLiteral("A tabela %1 não tem campos definidos.").arg(nomeParaMensagem()));
    m_aberta = true;
}

// A closed table keeps its rows but takes no new ones until it is opened again: a generator that
// closes and reopens a table its caller did not empty appends to what is there.
void TabelaLinhas::fecha()
{
    m_aberta = false;
}

// Leaves the fields and the open state as they are.
void TabelaLinhas::esvazia()
{
    m_linhas.clear();
    m_origens.clear();
}

void TabelaLinhas::exigeAberta() const
{
    if (!m_aberta)
        throw Erro(QStringLiteral("A tabela %1 está fechada.").arg(nomeParaMensagem()));
}

void TabelaLinhas::exigeLinha(int linha) const
{
    if (linha < 0 || linha >= m_linhas.size())
        throw Erro(QStringLiteral("A linha %1 não existe na tabela %2.").arg(linha).arg(nomeParaMensagem()));
}

int TabelaLinhas::acrescenta()
{
    exigeAberta();
    // The new row is all NULL cells, one per field, with no origins; the returned index is its
    // position.
    m_linhas.append(QVector<QVariant>(m_campos.size()));
    m_origens.append(QVector<OrigemPtr>());
    return int(m_linhas.size()) - 1;
}

// A NULL passes through as NULL for every type. Texts are cut to the field's length. Numeric
// strings are trimmed and parsed in the C locale, so "2.0" is accepted and "2,0" fails. An integer
// field also refuses fractions and values outside int: "2.0" stores 2, and "2.5" throws.
QVariant TabelaLinhas::coage(int campo, const QVariant &valor) const
{
    if (ehNulo(valor))
        return {};
    const DefCampo &def = m_campos[campo];
    const auto invalido = [&] {
        return Erro(QStringLiteral("Valor inválido para o campo %1 da tabela %2: %3")
                        .arg(def.nome, nomeParaMensagem(), valor.toString()));
    };
    // An empty text in a numeric field clears it, as in the data set it stands for.
    const bool textoVazio = valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty();
    switch (def.tipo) {
    case TipoCampo::Texto:
        return valor.toString().left(def.tamanho);
    case TipoCampo::Inteiro: {
        if (textoVazio)
            return {};
        bool ok = false;
        double d = 0;
        if (valor.typeId() == QMetaType::QString)
            d = QLocale::c().toDouble(valor.toString().trimmed(), &ok);
        else
            d = valor.toDouble(&ok);
        if (!ok || d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw invalido();
        return int(d);
    }
    case TipoCampo::Real: {
        if (textoVazio)
            return {};
        bool ok = false;
        const double d = valor.typeId() == QMetaType::QString
                             ? QLocale::c().toDouble(valor.toString().trimmed(), &ok)
                             : valor.toDouble(&ok);
        if (!ok)
            throw invalido();
        return d;
    }
    }
    // Reached only for a TipoCampo outside the enumerators.
    return {};
}

void TabelaLinhas::define(int linha, const QString &campo, const QVariant &valor, OrigemPtr origem)
{
    exigeAberta();
    exigeLinha(linha);
    const int c = campoObrigatorio(campo);
    // The value is coerced before it is stored, so a failing value leaves the cell unchanged.
    m_linhas[linha][c] = coage(c, valor);
    QVector<OrigemPtr> &origens = m_origens[linha];
    // The origin slot grows only when an origin is given, and a null origin clears an existing
    // slot, so origins stay shorter than the fields when the last ones have none.
    if (origem) {
        if (origens.size() <= c)
            origens.resize(c + 1);
        origens[c] = std::move(origem);
    } else if (c < origens.size()) {
        origens[c].reset();
    }
}

void TabelaLinhas::guarda(int linha, const QString &campo, const Valor &valor)
{
    define(linha, campo, valor.numero(), valor.origem());
}

OrigemPtr TabelaLinhas::origem(int linha, const QString &campo) const
{
    exigeLinha(linha);
    const int c = campoObrigatorio(campo);
    // A slot beyond the row's origins reads as null.
    return c < m_origens[linha].size() ? m_origens[linha][c] : nullptr;
}

QVariant TabelaLinhas::valor(int linha, const QString &campo) const
{
    exigeLinha(linha);
    return m_linhas[linha][campoObrigatorio(campo)];
}

// NULL reads as 0. Text fields are parsed in the C locale after trimming, and anything that is not
// a number throws.
double TabelaLinhas::numero(int campo, const QVariant &v) const
{
    if (ehNulo(v))
        return 0;
    bool ok = false;
    const double d = m_campos[campo].tipo == TipoCampo::Texto ? QLocale::c().toDouble(v.toString().trimmed(), &ok)
                                                              : v.toDouble(&ok);
    if (!ok)
        throw Erro(QStringLiteral("O campo %1 da tabela %2 não contém um número: %3")
                       .arg(m_campos[campo].nome, nomeParaMensagem(), v.toString()));
    return d;
}

double TabelaLinhas::real(int linha, const QString &campo) const
{
    exigeLinha(linha);
    const int c = campoObrigatorio(campo);
    return numero(c, m_linhas[linha][c]);
}

QString TabelaLinhas::texto(int linha, const QString &campo) const
{
    const QVariant v = valor(linha, campo);
    // NULL gives an empty text.
    return ehNulo(v) ? QString() : v.toString();
}

int TabelaLinhas::localiza(const QStringList &campos, const QVariantList &valores) const
{
    if (campos.size() != valores.size())
        throw Erro(QStringLiteral("Busca na tabela %1 com %2 campos e %3 valores.")
                       .arg(nomeParaMensagem())
                       .arg(campos.size())
                       .arg(valores.size()));
    // The sought values are coerced like stored ones, so "0002" sought in an integer field matches
    // 2, and a text longer than the field matches its stored cut; a value the field refuses
    // throws.
    QVector<int> indices;
    QVariantList procurados;
    for (int i = 0; i < campos.size(); ++i) {
        indices.append(campoObrigatorio(campos[i]));
        procurados.append(coage(indices.last(), valores[i]));
    }
    // In text fields NULL equals the empty text. In numeric fields NULL matches only NULL.
    const auto iguais = [&](int campo, const QVariant &a, const QVariant &b) {
        if (m_campos[campo].tipo == TipoCampo::Texto)
            return (ehNulo(a) ? QString() : a.toString()) == (ehNulo(b) ? QString() : b.toString());
        if (ehNulo(a) || ehNulo(b))
            return ehNulo(a) && ehNulo(b);
        return a.toDouble() == b.toDouble();
    };
    // The first match in storage order is returned, not in print order. With no fields given, row
    // 0 matches whenever the table has rows.
    for (int l = 0; l < m_linhas.size(); ++l) {
        bool achou = true;
        for (int i = 0; i < indices.size() && achou; ++i)
            achou = iguais(indices[i], m_linhas[l][indices[i]], procurados[i]);
        if (achou)
            return l;
    }
    return -1;
}

QVector<int> TabelaLinhas::camposDoIndice(const QString &nomesCampos) const
{
    QVector<int> indices;
    // Blank parts between semicolons are skipped, and an unknown name throws.
    for (const QString &nome : nomesCampos.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!nome.trimmed().isEmpty())
            indices.append(campoObrigatorio(nome));
    return indices;
}

void TabelaLinhas::defineIndice(const QString &nomesCampos)
{
    camposDoIndice(nomesCampos); // unknown names are refused here, not at print time
    m_indice = nomesCampos;
}

// NULL first; numbers numerically; texts by binary comparison. Returns <0, 0 or >0.
int TabelaLinhas::comparaValores(int campo, const QVariant &a, const QVariant &b) const
{
    if (ehNulo(a) || ehNulo(b))
        return int(!ehNulo(a)) - int(!ehNulo(b));
    switch (m_campos[campo].tipo) {
    case TipoCampo::Texto:
        return a.toString().compare(b.toString(), Qt::CaseSensitive);
    case TipoCampo::Inteiro:
    case TipoCampo::Real: {
        const double x = a.toDouble(), y = b.toDouble();
        return int(x > y) - int(x < y);
    }
    }
    return 0;
}

QVector<int> TabelaLinhas::ordem() const
{
    QVector<int> posicoes(m_linhas.size());
    std::iota(posicoes.begin(), posicoes.end(), 0);
    const QVector<int> chave = camposDoIndice(m_indice);
    // Without an index the rows keep storage order.
    if (chave.isEmpty())
        return posicoes;
    // stable_sort keeps rows with equal keys in storage order.
    std::stable_sort(posicoes.begin(), posicoes.end(), [&](int a, int b) {
        for (int c : chave) {
            const int r = comparaValores(c, m_linhas[a][c], m_linhas[b][c]);
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    return posicoes;
}

QVector<int> TabelaLinhas::filtra(const Filtro &filtro) const
{
    // A filter compiled for other field definitions is refused.
    if (!filtro.serveParaCampos(m_campos))
        throw Erro(QStringLiteral("O filtro %1 foi preparado para outra estrutura de tabela que não a de %2.")
                       .arg(filtro.expressao(), nomeParaMensagem()));
    QVector<int> admitidas;
    // Rows are scanned in storage order, so the result is ascending, which binary_search in
    // primeiraAdmitida relies on.
    for (int l = 0; l < m_linhas.size(); ++l)
        if (filtro.admite(m_linhas[l]))
            admitidas.append(l);
    return admitidas;
}

QVector<int> TabelaLinhas::filtra(const QString &expressao) const
{
    // The expression is compiled on each call, and a malformed one throws.
    const Filtro filtro(*this, expressao);
    return filtra(filtro);
}

double TabelaLinhas::soma(const QString &campo, const QString &expressao) const
{
    return somaValor(campo, expressao).numero();
}

double TabelaLinhas::primeiro(const QString &campo, const QString &expressao) const
{
    return primeiroValor(campo, expressao).numero();
}

// "First" follows the print order when an index is set, as moving to the first record of
// the filtered data set does.
int TabelaLinhas::primeiraAdmitida(const QVector<int> &admitidas) const
{
    if (admitidas.isEmpty())
        return -1;
    if (m_indice.isEmpty())
        return admitidas.first();
    const QVector<int> ordemImpressao = ordem();
    const auto admitida = [&](int l) { return std::binary_search(admitidas.begin(), admitidas.end(), l); };
    // Every admitted row appears in ordemImpressao and the list is not empty, so find_if always
    // finds one.
    return *std::find_if(ordemImpressao.begin(), ordemImpressao.end(), admitida);
}

QString TabelaLinhas::descricao() const
{
    // This text is the table named in Soma and Primeira origins: the operation when set, otherwise
    // the table's name.
    return m_operacao.isEmpty() ? m_nome : m_operacao;
}

std::shared_ptr<const LinhaFonte> TabelaLinhas::linhaFonte(int linha) const
{
    exigeLinha(linha);
    // The snapshot holds copies of the definitions, values and origins at call time, so later
    // changes to the table do not reach it.
    return std::make_shared<const LinhaFonte>(
        LinhaFonte{m_nome, m_operacao, m_indice, m_campos, m_linhas[linha], m_origens[linha], linha});
}

Valor TabelaLinhas::celula(int linha, const QString &campo) const
{
    const double x = real(linha, campo);
    // The value goes through real, so NULL gives 0 and a non-number throws. The leaf takes the
    // field's defined spelling, not the caller's.
    return {x, Origem::celula(linhaFonte(linha), m_campos[campoObrigatorio(campo)].nome, x)};
}

OrigemPtr TabelaLinhas::quantia(int linha, const QString &campo) const
{
    const DefCampo &def = m_campos[campoObrigatorio(campo)];
    const OrigemPtr registrada = origem(linha, campo);
    // A recorded origin is not returned as it is but wrapped in a new cell leaf carrying its
    // value. Without one, a Real field gets a leaf of its stored number and any other field gets
    // null.
    if (!registrada && def.tipo != TipoCampo::Real)
        return nullptr;
    return Origem::celula(linhaFonte(linha), def.nome, registrada ? registrada->valor() : real(linha, campo));
}

Valor TabelaLinhas::somaValor(const QString &campo, const QString &expressao) const
{
    const int c = campoObrigatorio(campo);
    QVector<OrigemPtr> celulas;
    // The total starts at 0 and adds the rows in storage order, the same arithmetic Soma uses in
    // Origem::avalia, so evaluating the origin gives back this total. A NULL cell adds 0.
    double total = 0;
    for (int l : filtra(expressao)) {
        const double x = numero(c, m_linhas[l][c]);
        total += x;
        celulas.append(Origem::celula(linhaFonte(l), m_campos[c].nome, x));
    }
    return {total, Origem::selecao(Origem::Tipo::Soma, descricao(), m_campos[c].nome, expressao, celulas, total)};
}

Valor TabelaLinhas::primeiroValor(const QString &campo, const QString &expressao) const
{
    const int c = campoObrigatorio(campo);
    const int l = primeiraAdmitida(filtra(expressao));
    QVector<OrigemPtr> celulas;
    // When no row is admitted the value is 0 and the cell list stays empty.
    const double x = l < 0 ? 0.0 : numero(c, m_linhas[l][c]);
    if (l >= 0)
        celulas.append(Origem::celula(linhaFonte(l), m_campos[c].nome, x));
    return {x, Origem::selecao(Origem::Tipo::Primeira, descricao(), m_campos[c].nome, expressao, celulas, x)};
}

Valor TabelaLinhas::guardado(int linha, const QString &campo) const
{
    // The origin may be null when none was recorded.
    return {real(linha, campo), origem(linha, campo)};
}

// The copy includes the name, index, operation and open state.
TabelaLinhas TabelaLinhas::copia() const { return *this; }

TabelaLinhas TabelaLinhas::copia(const QString &expressao) const
{
    // The copy keeps the structure and takes only the admitted rows, with their origins, in
    // storage order.
    TabelaLinhas c = *this;
    c.m_linhas.clear();
    c.m_origens.clear();
    for (int r : filtra(expressao)) {
        c.m_linhas.append(m_linhas[r]);
        c.m_origens.append(m_origens[r]);
    }
    return c;
}

void TabelaLinhas::recebe(const TabelaLinhas &outra)
{
    // Everything is taken from `outra`, including its rows, index, operation and open state,
    // except this table's own name.
    const QString nome = m_nome;
    *this = outra;
    m_nome = nome;
}

} // namespace ensino
