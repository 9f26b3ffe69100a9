#include "suite/ArquivoIni.h"

#include "files/LoteSaida.h"
#include "base/Erro.h"
#include "base/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace ensino {

namespace {

// The blanks QString::trimmed removes, as Windows-1252 bytes.
bool ehBranco(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b >= 9 && b <= 13) || b == 0xA0;
}

// One line: its bytes without the line break, and where the next line starts.
struct Linha {
    qsizetype inicio = 0;
    qsizetype fim = 0;
    qsizetype proxima = 0;
};

// Calls `f` for each line, in order, until it answers false. Only the bytes asked for are decoded,
// so a large file costs a scan, not a copy per line.
template <typename F>
void percorre(const QByteArray &bytes, F f)
{
    const char *base = bytes.constData();
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const auto *quebra = static_cast<const char *>(std::memchr(base + pos, '\n', size_t(bytes.size() - pos)));
        const qsizetype proxima = quebra ? quebra - base + 1 : bytes.size();
        qsizetype fim = quebra ? quebra - base : bytes.size();
        if (fim > pos && base[fim - 1] == '\r')
            --fim;
        if (!f(Linha{pos, fim, proxima}))
            return;
        pos = proxima;
    }
}

QString texto(const QByteArray &bytes, qsizetype de, qsizetype ate)
{
    return deWin1252(QByteArray::fromRawData(bytes.constData() + de, ate - de));
}

// The first character that is not blank; 0 for a blank line.
char primeiro(const QByteArray &bytes, const Linha &l)
{
    for (qsizetype i = l.inicio; i < l.fim; ++i)
        if (!ehBranco(bytes[i]))
            return bytes[i];
    return 0;
}

bool ehSecao(const QByteArray &bytes, const Linha &l)
{
    return primeiro(bytes, l) == '[';
}

bool ehComentario(const QByteArray &bytes, const Linha &l)
{
    const char c = primeiro(bytes, l);
    return c == 0 || c == ';';
}

bool mesmaSecao(const QByteArray &bytes, const Linha &l, const QString &secao)
{
    const QString t = texto(bytes, l.inicio, l.fim).trimmed();
    return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
}

// The position of "=" in a key line (not its first byte), or -1.
qsizetype igualDe(const QByteArray &bytes, const Linha &l)
{
    const auto *p = static_cast<const char *>(std::memchr(bytes.constData() + l.inicio, '=', size_t(l.fim - l.inicio)));
    const qsizetype igual = p ? p - bytes.constData() : -1;
    return igual > l.inicio ? igual : -1;
}

bool mesmaChave(const QByteArray &bytes, const Linha &l, qsizetype igual, const QString &chave)
{
    qsizetype a = l.inicio;
    qsizetype z = igual;
    while (a < z && ehBranco(bytes[a]))
        ++a;
    while (z > a && ehBranco(bytes[z - 1]))
        --z;
    // case-insensitive comparison keeps the length: most keys are set aside without decoding
    return z - a == chave.size() && texto(bytes, a, z).compare(chave, Qt::CaseInsensitive) == 0;
}

QString semAspas(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

QByteArray leBytes(const QString &caminho)
{
    QFile f(caminho);
    if (!f.exists())
        return {};
    if (QFileInfo(caminho).isDir())
        throw Erro(QStringLiteral("O arquivo de configuração \"%1\" é uma pasta, não um arquivo.").arg(caminho));
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": %2")
                       .arg(caminho, f.error() == QFileDevice::PermissionsError ? QStringLiteral("permissão negada.")
                                                                               : f.errorString()));
    QByteArray bytes = f.read(f.size()); // one allocation of the file's size
    bytes += f.readAll();                 // whatever grew since
    if (bytes.contains('\0'))
        throw Erro(QStringLiteral("O arquivo de configuração \"%1\" está corrompido: não é um arquivo de texto.")
                       .arg(caminho));
    int numero = 0;
    percorre(bytes, [&](const Linha &l) {
        ++numero;
        if (ehSecao(bytes, l) && !std::memchr(bytes.constData() + l.inicio, ']', size_t(l.fim - l.inicio)))
            throw Erro(QStringLiteral("O arquivo de configuração \"%1\" está malformado na linha %2: \"%3\".")
                           .arg(caminho)
                           .arg(numero)
                           .arg(texto(bytes, l.inicio, l.fim)));
        return true;
    });
    return bytes;
}

std::optional<QString> procura(const QByteArray &bytes, const QString &secao, const QString &chave)
{
    std::optional<QString> achado;
    bool naSecao = false;
    percorre(bytes, [&](const Linha &l) {
        if (ehSecao(bytes, l)) {
            if (naSecao) // the first section of that name only
                return false;
            naSecao = mesmaSecao(bytes, l, secao);
            return true;
        }
        if (!naSecao || ehComentario(bytes, l))
            return true;
        const qsizetype igual = igualDe(bytes, l);
        if (igual >= 0 && mesmaChave(bytes, l, igual, chave))
            achado = semAspas(texto(bytes, igual + 1, l.fim));
        return !achado;
    });
    return achado;
}

// The files read by this process. An entry is used while the file keeps its identity; a file
// changed less than 100 ms before it was read is read again, since a later change within the same
// tick of the file system's coarse clock (a few ms) would not show in its times.
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    timespec modificado{};
    timespec alterado{};

    bool operator==(const Identidade &o) const
    {
        return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho
            && modificado.tv_sec == o.modificado.tv_sec && modificado.tv_nsec == o.modificado.tv_nsec
            && alterado.tv_sec == o.alterado.tv_sec && alterado.tv_nsec == o.alterado.tv_nsec;
    }
};

constexpr qint64 kMargemNs = 100'000'000;

qint64 nanossegundos(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Conteudo {
    QByteArray bytes;
    QMutex trava;
    QHash<QString, std::optional<QString>> respostas; // section and key, case-folded
};

struct Lido {
    Identidade identidade;
    bool estavel = false; // last changed well before it was read
    std::shared_ptr<Conteudo> conteudo;
};

QMutex &travaLidos()
{
    static QMutex trava;
    return trava;
}

QHash<QString, Lido> &lidos()
{
    static QHash<QString, Lido> mapa;
    return mapa;
}

QString chaveCache(const QString &caminho)
{
    return QFileInfo(caminho).absoluteFilePath();
}

// The file's content, read from disk only when needed; nothing when the file does not exist.
std::shared_ptr<Conteudo> conteudoDe(const QString &caminho)
{
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0 && errno == ENOENT)
        return {};
    const Identidade id{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    const QString chave = chaveCache(caminho);
    {
        QMutexLocker trava(&travaLidos());
        const auto it = lidos().constFind(chave);
        if (it != lidos().cend() && it->estavel && it->identidade == id)
            return it->conteudo;
    }
    timespec agora{};
    ::clock_gettime(CLOCK_REALTIME, &agora);
    auto conteudo = std::make_shared<Conteudo>();
    conteudo->bytes = leBytes(caminho);
    const bool estavel = nanossegundos(agora) - nanossegundos(st.st_mtim) > kMargemNs
        && nanossegundos(agora) - nanossegundos(st.st_ctim) > kMargemNs;
    QMutexLocker trava(&travaLidos());
    lidos().insert(chave, Lido{id, estavel, conteudo});
    return conteudo;
}

void esquece(const QString &caminho)
{
    QMutexLocker trava(&travaLidos());
    lidos().remove(chaveCache(caminho));
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : m_caminho(std::move(caminho)) {}

bool ArquivoIni::existe() const
{
    return QFile::exists(m_caminho);
}

QString ArquivoIni::le(const QString &secao, const QString &chave, const QString &padrao) const
{
    const std::shared_ptr<Conteudo> conteudo = conteudoDe(m_caminho);
    if (!conteudo)
        return padrao;
    const QString pergunta = secao.toCaseFolded() + QChar(u'\n') + chave.toCaseFolded();
    QMutexLocker trava(&conteudo->trava);
    auto it = conteudo->respostas.find(pergunta);
    if (it == conteudo->respostas.end())
        it = conteudo->respostas.insert(pergunta, procura(conteudo->bytes, secao, chave));
    return it->value_or(padrao);
}

void ArquivoIni::grava(const QString &secao, const QString &chave, const QString &valor) const
{
    for (const QString &texto : {secao, chave, valor})
        if (texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r')) || texto.contains(QChar(0)))
            throw Erro(QStringLiteral("A chave %1 da seção [%2] não foi gravada no arquivo de configuração \"%3\": o "
                                      "texto tem uma quebra de linha.")
                           .arg(QString(chave).simplified(), QString(secao).simplified(), m_caminho));
    QByteArray bytes = leBytes(m_caminho);
    const QByteArray quebra = bytes.contains("\r\n") || bytes.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray linhaNova = paraWin1252(chave + QLatin1Char('=') + valor);

    std::optional<Linha> ultimaDaSecao; // the section's header or its last key line
    bool trocada = false;
    percorre(bytes, [&](const Linha &l) {
        if (ehSecao(bytes, l)) {
            if (ultimaDaSecao)
                return false;
            if (mesmaSecao(bytes, l, secao))
                ultimaDaSecao = l;
            return true;
        }
        if (!ultimaDaSecao || ehComentario(bytes, l))
            return true;
        ultimaDaSecao = l;
        const qsizetype igual = igualDe(bytes, l);
        if (igual >= 0 && mesmaChave(bytes, l, igual, chave)) {
            bytes.replace(l.inicio, l.fim - l.inicio, linhaNova);
            trocada = true;
            return false;
        }
        return true;
    });
    if (!trocada && ultimaDaSecao) {
        const Linha &depois = *ultimaDaSecao;
        // a line break is "\n"; a line that ends with a lone "\r" has none
        const bool temQuebra = depois.proxima > depois.fim && bytes[depois.proxima - 1] == '\n';
        bytes.insert(temQuebra ? depois.proxima : bytes.size(),
                     temQuebra ? linhaNova + quebra : quebra + linhaNova + quebra);
    } else if (!trocada) {
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += quebra;
        bytes += paraWin1252(QLatin1Char('[') + secao + QLatin1Char(']')) + quebra + linhaNova + quebra;
    }

    LoteSaida lote;
    lote.reserva(m_caminho, TipoSaida::Ini).grava(bytes);
    lote.conclui();
    esquece(m_caminho);
}

QString arquivoNaPasta(const QString &pasta, const QString &nome)
{
    const QDir dir(pasta);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
        if (f.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + f;
    return pasta + nome;
}

} // namespace ensino
