/*
 * Collects the sheets of prepared reports under names a workbook accepts and writes them all to
 * one workbook through libxlsxwriter. acrescenta names each sheet with nomeLivre, checked against
 * the sheets already held, so names stay unique in the order they were added. grava switches the
 * thread's numbers to the C locale and silences the library's error output. Then it creates the
 * workbook, lets Escrita write every sheet in turn and closes the workbook. Any library or system
 * failure becomes an Erro in Portuguese that names the destination.
 */
#include "report/LivroPlanilha.h"

#include "base/Erro.h"
#include "files/LoteSaida.h"
#include "files/MensagensArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <xlsxwriter.h>

namespace ensino {

namespace {

// This is the longest sheet name allowed; nomeLivre cuts names to it, suffix included.
constexpr int kMaximoNome = 31;
// Paper code handed to worksheet_set_paper for every sheet.
constexpr uint8_t kPapelA4 = 9;

// Codes without a text of their own keep their number and the library's own message.
QString causaDaBiblioteca(lxw_error erro)
{
    switch (erro) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("memória insuficiente");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        return QStringLiteral("não foi possível criar o arquivo");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("um texto passa do tamanho máximo de uma célula");
    default:
        return QStringLiteral("erro %1 da biblioteca de planilhas (%2)").arg(int(erro)).arg(QString::fromUtf8(lxw_strerror(erro)));
    }
}

// The library prints numbers (cell values, widths, margins) with the C library's formatting, which
// follows the process locale: under pt_BR it would write "1234,56", which no spreadsheet reads. While
// it writes, this thread uses the C locale's numbers.
class NumerosDoC {
public:
    // Only the numeric category is replaced, on a copy of the global locale, so the other
    // categories stay as they were. m_anterior can use m_c because m_c is declared first. If
    // newlocale fails, nothing changes.
    NumerosDoC()
        : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), m_anterior(m_c ? uselocale(m_c) : nullptr)
    {
    }
    ~NumerosDoC()
    {
        // Puts the thread's previous locale back before freeing the one made here.
        if (m_c) {
            uselocale(m_anterior);
            freelocale(m_c);
        }
    }
    NumerosDoC(const NumerosDoC &) = delete;
    NumerosDoC &operator=(const NumerosDoC &) = delete;

private:
    locale_t m_c;
    locale_t m_anterior;
};

// While it lives, what the library prints on the error output ("[ERROR] ...", in English) goes to a
// pipe and is dropped: each failure reaches the user as Erro, in Portuguese. One workbook at a
// time, since the error output belongs to the whole process.
class ErrosDaBibliotecaCalados {
public:
    // m_vez is declared first, so the lock is taken before stderr is touched and released only
    // after the destructor has restored stderr.
    ErrosDaBibliotecaCalados() : m_vez(vez())
    {
        int tubo[2];
        // Flushing first sends text already buffered to the real error output rather than the
        // pipe.
        std::fflush(stderr);
        // The pipe is non-blocking, so the library never waits once the unread pipe is full. If
        // the pipe cannot be made, stderr stays as it is.
        if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_leitura = tubo[0];
        // A copy of the real stderr, kept to put back later. If the copy fails, stderr is not
        // redirected.
        m_salva = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_salva >= 0)
            ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[1]);
    }
    ~ErrosDaBibliotecaCalados()
    {
        // Anything still buffered goes into the pipe, not to the real output.
        std::fflush(stderr);
        if (m_salva >= 0) {
            ::dup2(m_salva, STDERR_FILENO);
            ::close(m_salva);
        }
        // Closing the read end drops whatever the pipe still holds.
        if (m_leitura >= 0)
            ::close(m_leitura);
    }
    ErrosDaBibliotecaCalados(const ErrosDaBibliotecaCalados &) = delete;
    ErrosDaBibliotecaCalados &operator=(const ErrosDaBibliotecaCalados &) = delete;

private:
    static std::mutex &vez()
    {
        static std::mutex m;
        return m;
    }

    std::lock_guard<std::mutex> m_vez;
    int m_leitura = -1;
    int m_salva = -1;
};

// The worksheets of one write, with their formats made once per look.
class Escrita {
public:
    Escrita(lxw_workbook *livro, QString destino) : m_livro(livro), m_destino(std::move(destino)) {}

    void folha(const QString &nome, const FolhaPlanilha &folha)
    {
        // The library returns no code for a refused sheet, so a parameter-validation error stands
        // in for it.
        lxw_worksheet *ws = workbook_add_worksheet(m_livro, nome.toUtf8().constData());
        if (!ws)
            falha(LXW_ERROR_PARAMETER_VALIDATION);
        worksheet_set_paper(ws, kPapelA4);
        if (folha.retrato)
            worksheet_set_portrait(ws);
        else
            worksheet_set_landscape(ws);
        // Each sheet prints one page wide and as many pages tall as its rows need.
        worksheet_fit_to_pages(ws, 1, 0);
        // Left and right margins are 0.3, top and bottom 0.4, in the library's inches.
        worksheet_set_margins(ws, 0.3, 0.3, 0.4, 0.4);
        for (int c = 0; c < folha.larguras.size(); ++c)
            confere(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), folha.larguras[c], nullptr));
        for (int l = 0; l < folha.linhas.size(); ++l)
            for (const CelulaPlanilha &c : folha.linhas[l])
                celula(ws, lxw_row_t(l), c);
        // With linhasFixas 3, rows 0 to 2 stay on screen while scrolling and print again at the
        // top of every page.
        if (folha.linhasFixas > 0) {
            worksheet_freeze_panes(ws, lxw_row_t(folha.linhasFixas), 0);
            confere(worksheet_repeat_rows(ws, 0, lxw_row_t(folha.linhasFixas - 1)));
        }
    }

    void confere(lxw_error erro) const
    {
        if (erro != LXW_NO_ERROR)
            falha(erro);
    }

    // Every library failure during the write ends here, as an Erro naming the destination.
    [[noreturn]] void falha(lxw_error erro) const
    {
        throw Erro(QStringLiteral("Não foi possível gravar a planilha \"%1\": %2.")
                       .arg(caminhoLegivel(m_destino), causaDaBiblioteca(erro)));
    }

private:
    void celula(lxw_worksheet *ws, lxw_row_t linha, const CelulaPlanilha &c)
    {
        lxw_format *f = formato(c);
        const lxw_col_t coluna = lxw_col_t(c.coluna);
        // A number cell writes only its value; only text cells span columns.
        if (c.numero) {
            confere(worksheet_write_number(ws, linha, coluna, *c.numero, f));
            return;
        }
        confere(worksheet_write_string(ws, linha, coluna, c.texto.toUtf8().constData(), f));
        // A text spanning several columns fills the other cells with blanks in the same format, so
        // centring across covers them. For example, colunas 3 at column 2 writes blanks in columns
        // 3 and 4.
        for (int k = 1; k < c.colunas; ++k)
            confere(worksheet_write_blank(ws, linha, lxw_col_t(c.coluna + k), f));
    }

    lxw_format *formato(const CelulaPlanilha &c)
    {
        // Cells that look alike share one format. The key holds bold, italic, size, alignment,
        // whether the cell spans columns and, for numbers only, the display format.
        const QString chave = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(c.fonte.negrito)
                                  .arg(c.fonte.italico)
                                  .arg(c.fonte.pontos)
                                  .arg(int(c.alinhamento))
                                  .arg(c.colunas > 1)
                                  .arg(c.numero ? c.formato : QString());
        if (lxw_format *f = m_formatos.value(chave))
            return f;
        // Formats belong to the workbook and are kept in m_formatos for the rest of the write.
        lxw_format *f = workbook_add_format(m_livro);
        if (!f)
            falha(LXW_ERROR_MEMORY_MALLOC_FAILED);
        format_set_font_name(f, "Arial");
        // The size is two points above the font's pontos.
        format_set_font_size(f, c.fonte.pontos + 2);
        if (c.fonte.negrito)
            format_set_bold(f);
        if (c.fonte.italico)
            format_set_italic(f);
        // A spanning cell is centred across its columns whatever its own alignment. Otherwise any
        // alignment but right or centre becomes left.
        if (c.colunas > 1)
            format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
        else
            format_set_align(f, c.alinhamento == Alinhamento::Direita ? LXW_ALIGN_RIGHT
                                : c.alinhamento == Alinhamento::Centro ? LXW_ALIGN_CENTER
                                                                       : LXW_ALIGN_LEFT);
        if (c.numero && !c.formato.isEmpty())
            format_set_num_format(f, c.formato.toUtf8().constData());
        m_formatos.insert(chave, f);
        return f;
    }

    lxw_workbook *m_livro;
    QString m_destino;
    QHash<QString, lxw_format *> m_formatos;
};

} // namespace

QStringList LivroPlanilha::nomes() const
{
    QStringList n;
    for (const auto &f : m_folhas)
        n << f.first;
    return n;
}

// Turns a name into one the workbook accepts and that no held sheet uses, ignoring case.
QString LivroPlanilha::nomeLivre(QString nome) const
{
    static const QRegularExpression proibidos(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // Characters that sheet names may not hold become hyphens, so "Notas 1/2" becomes "Notas 1-2".
    nome.replace(proibidos, QStringLiteral("-"));
    nome = nome.simplified();
    // Apostrophes are stripped from both ends, one at a time, until neither end has one.
    while (nome.startsWith(QLatin1Char('\'')) || nome.endsWith(QLatin1Char('\'')))
        nome = nome.startsWith(QLatin1Char('\'')) ? nome.mid(1) : nome.chopped(1);
    if (nome.isEmpty())
        nome = QStringLiteral("Planilha");
    const QStringList usados = nomes();
    const auto usado = [&](const QString &n) { return usados.contains(n, Qt::CaseInsensitive); };
    QString candidato = nome.left(kMaximoNome).trimmed();
    // A name already used gets " (n)", counting from 2, and is cut first so the whole name stays
    // within the limit. For example, a used "Notas" becomes "Notas (2)".
    for (int n = 2; usado(candidato); ++n) {
        const QString sufixo = QStringLiteral(" (%1)").arg(n);
        candidato = nome.left(kMaximoNome - sufixo.size()).trimmed() + sufixo;
    }
    return candidato;
}

void LivroPlanilha::acrescenta(const QString &nome, const RelatorioPreparado &relatorio)
{
    // Each sheet is named against those added before it, including this report's earlier sheets.
    for (int i = 0; i < relatorio.folhas().size(); ++i) {
        const FolhaPlanilha &folha = relatorio.folhas()[i];
        // Later sheets that have a table become "name - table", such as "Balancete - Receitas".
        // Sheets without one are told apart only by nomeLivre's suffix.
        const QString proprio = i == 0 || folha.tabela.isEmpty() ? nome : nome + QStringLiteral(" - ") + folha.tabela;
        m_folhas.append({nomeLivre(proprio), folha});
    }
}

void LivroPlanilha::grava(AlvoSaida &alvo) const
{
    // The workbook is written to the target's own path, and the library's temporary files go in
    // that path's directory. Error messages name the destination.
    const QString montada = alvo.caminhoProprio();
    const QByteArray rascunhos = QFile::encodeName(QFileInfo(montada).path());
    // Both guards live until the workbook is closed and the function returns.
    const NumerosDoC numeros;
    const ErrosDaBibliotecaCalados calados;
    // The zeroed options keep the library's defaults except for the temporary directory.
    lxw_workbook_options opcoes{};
    opcoes.tmpdir = const_cast<char *>(rascunhos.constData());
    lxw_workbook *livro = workbook_new_opt(QFile::encodeName(montada).constData(), &opcoes);
    if (!livro)
        throw Erro(QStringLiteral("Não foi possível gravar a planilha \"%1\": memória insuficiente.")
                       .arg(caminhoLegivel(alvo.destino())));
    // If a sheet fails, the workbook is closed before the error goes on.
    try {
        Escrita escrita(livro, alvo.destino());
        for (const auto &[nome, folha] : m_folhas)
            escrita.folha(nome, folha);
    } catch (...) {
        workbook_close(livro);
        throw;
    }
    // errno is cleared first, so a value set during closing marks a system failure and is reported
    // with the system's cause. Otherwise the library's code is reported.
    errno = 0;
    if (const lxw_error erro = workbook_close(livro); erro != LXW_NO_ERROR) {
        if (errno != 0)
            throw Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                           .arg(caminhoLegivel(alvo.destino()), causaSistema(errno)));
        throw Erro(QStringLiteral("Não foi possível gravar a planilha \"%1\": %2.")
                       .arg(caminhoLegivel(alvo.destino()), causaDaBiblioteca(erro)));
    }
}

} // namespace ensino
