/*
 * Declares TCadCli, which holds a reference to a connection it does not own, so that connection
 * must outlive it. The getters with cached values return what the last CarregaCadCli loaded, while
 * Empresa, EmpresaTipo and CHAVE query the database on each call.
 */
#pragma once
// Entity context of a connection: the current entity database number, the filter that restricts
// queries to it, the connection's context variable, and the cached entity-record values.
#include <QHash>
#include <QString>

namespace ensino::fb {
class Conexao;
}

namespace ensino {

class TCadCli {
public:
    TCadCli(fb::Conexao &conexao, int db);

    void refreshConnection(int db);
    void setContextoDB(fb::Conexao &conexao);
    QString FiltraDB(const QString &alias, const QString &tipoFiltro);

    QString GetCampo(const QString &campo);
    void SetCampo(const QString &campo, const QString &valor);
    QString RETORNA_PARAMETRO(const QString &modulo, const QString &parametro);

    // Cached entity-record values.
    const QString &Exercicio() const { return m_exercicio; }
    const QString &Estado() const { return m_estado; }
    const QString &CNPJ() const { return m_cnpj; }
    bool SEMXML() const { return m_semXml; }
    bool CARREGAXML() const { return m_carregaXml; }
    const QString &CLNT1() const { return m_clnt1; }
    int CICLO_PPA() const { return m_cicloPpa; }
    bool CONTROLE_RESERVA() const { return m_controleReserva; }
    const QString &CIDADE() const { return m_cidade; }
    const QString &ENDERECO() const { return m_endereco; }
    bool PCASP() const { return m_pcasp; }
    const QString &Cidade_IBGE() const { return m_cidadeIbge; }
    // -1 until EstruturaDB has read VERSAO, and again after refreshConnection with a negative
    // number.
    int NROSCRIPT() const { return m_nroScript; }

    // Read on every call.
    QString Empresa();
    QString EmpresaTipo();
    QString CHAVE();
    bool EstruturaDB();
    int DB();

    QString TRAVA();
    QString TRAVADIARIO();
    void setTRAVA(const QString &valor) { SetCampo(QStringLiteral("TRAVA"), valor); }
    void setTRAVADIARIO(const QString &valor) { SetCampo(QStringLiteral("TRAVADIARIO"), valor); }

private:
    void CarregaCadCli();
    QString leColuna(const QString &sql, const QString &coluna);

    fb::Conexao &m_conexao;
    // -1 or less means "not read yet"; EstruturaDB fills it.
    int m_nroScript = -1;
    bool m_estruturaDB = false;
    // -1 until refreshConnection receives an entity number.
    int m_db = -1;
    QString m_exercicio, m_estado, m_cnpj, m_clnt1, m_cidade, m_endereco, m_cidadeIbge;
    bool m_semXml = false, m_controleReserva = false, m_pcasp = false, m_carregaXml = false;
    int m_cicloPpa = 0;
    // Filled only once non-blank; SetCampo does not update them.
    QString m_trava, m_travaDiario;
    bool m_configCarregada = false;
    QHash<QString, QString> m_config; // "MODULO;PARAMETRO" -> VALOR
};

} // namespace ensino
