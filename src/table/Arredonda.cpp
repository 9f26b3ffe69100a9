#include "table/Arredonda.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ensino {

// The value is written with 18 significant digits (nearest), cut after the wanted decimal
// and, when the first digit cut is 5 or more, its magnitude grows by one unit in the last
// kept place. A value with more than 18 significant digits before that decimal keeps its
// 18 digits. The digit text is read back as the nearest double.
double Arredonda(int decimais, double valor)
{
    if (!std::isfinite(valor))
        return valor;
    char texto[64];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, 17);
    const std::string notacao(texto, escrito.ptr); // [-]d.ddddddddddddddddde±xx

    std::size_t i = 0;
    const bool negativo = notacao[i] == '-';
    if (negativo)
        ++i;
    std::string digitos;
    for (; notacao[i] != 'e'; ++i)
        if (notacao[i] != '.')
            digitos += notacao[i];
    const int expoente = std::stoi(notacao.substr(i + 1));

    // Digit k stands for 10^(expoente - k); the last one kept stands for 10^-decimais.
    const int mantidos = expoente + decimais + 1;
    int escala = expoente - int(digitos.size()) + 1;
    if (mantidos < int(digitos.size())) {
        if (mantidos < 0)
            return 0.0;
        const bool sobe = digitos[mantidos] >= '5';
        digitos.resize(mantidos);
        if (sobe) {
            int k = mantidos - 1;
            while (k >= 0 && digitos[k] == '9')
                digitos[k--] = '0';
            if (k >= 0)
                ++digitos[k];
            else
                digitos.insert(0, "1");
        }
        escala = -decimais;
    }
    if (digitos.find_first_not_of('0') == std::string::npos)
        return 0.0;

    const std::string resultado = (negativo ? "-" : "") + digitos + "e" + std::to_string(escala);
    double lido = 0;
    std::from_chars(resultado.data(), resultado.data() + resultado.size(), lido);
    return lido;
}

} // namespace ensino
