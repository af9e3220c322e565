/*
 * Turns errno values and standard error codes into Portuguese messages by a linear lookup in a
 * fixed table, each message carrying the code's symbolic name. The error_code overload hands codes
 * of the generic and system categories to the errno lookup. It formats any other category by
 * number and category name.
 */
#include "common/SystemErrorText.h"

#include <cerrno>

namespace kelvora {

namespace {

// One table row: the errno value, its macro name shown in parentheses, and the Portuguese message.
struct ErrorText {
    int number;
    const char* name;
    const char* text;
};

// The codes a user can meet while the program reads and writes its files and folders.
constexpr ErrorText kTexts[] = {
    {ENOSPC, "ENOSPC", "disco cheio"},
    {EDQUOT, "EDQUOT", "cota de disco excedida"},
    {EACCES, "EACCES", "permissão negada"},
    {EPERM, "EPERM", "permissão negada"},
    {EROFS, "EROFS", "o disco é somente leitura"},
    {EXDEV, "EXDEV", "não é possível mover o arquivo para outro disco"},
    {EFBIG, "EFBIG", "o arquivo passou do tamanho máximo permitido"},
    {EIO, "EIO", "erro de entrada e saída"},
    {ENOENT, "ENOENT", "o arquivo ou a pasta não existe"},
    {EEXIST, "EEXIST", "o arquivo já existe"},
    {EISDIR, "EISDIR", "o caminho é uma pasta, não um arquivo"},
    {ENOTDIR, "ENOTDIR", "uma parte do caminho não é uma pasta"},
    {ENOTEMPTY, "ENOTEMPTY", "a pasta não está vazia"},
    {EMFILE, "EMFILE", "arquivos abertos demais neste programa"},
    {ENFILE, "ENFILE", "arquivos abertos demais no sistema"},
    {ENAMETOOLONG, "ENAMETOOLONG", "nome de arquivo longo demais"},
    {ELOOP, "ELOOP", "atalhos (links) demais no caminho"},
    {EBUSY, "EBUSY", "o arquivo ou o disco está em uso"},
    {ETXTBSY, "ETXTBSY", "o arquivo está em uso por um programa em execução"},
    {EMLINK, "EMLINK", "ligações demais para o mesmo arquivo"},
    {ENOMEM, "ENOMEM", "memória insuficiente"},
    {EINVAL, "EINVAL", "operação inválida para este arquivo"},
    {EINTR, "EINTR", "operação interrompida"},
    {EAGAIN, "EAGAIN", "recurso temporariamente indisponível; tente de novo"},
    {EBADF, "EBADF", "arquivo não está aberto"},
    {ESTALE, "ESTALE", "o arquivo de rede deixou de estar disponível"},
    {ENODEV, "ENODEV", "o dispositivo não existe"},
    {ENXIO, "ENXIO", "o dispositivo não está disponível"},
    {EOPNOTSUPP, "EOPNOTSUPP", "operação não suportada por este disco"},
    {EOVERFLOW, "EOVERFLOW", "o arquivo é grande demais para ser lido"},
    {ETIMEDOUT, "ETIMEDOUT", "o tempo de espera se esgotou"},
    {ECONNREFUSED, "ECONNREFUSED", "a conexão foi recusada"},
    {ENETUNREACH, "ENETUNREACH", "a rede não está acessível"},
    {EHOSTUNREACH, "EHOSTUNREACH", "o servidor não está acessível"},
    {ENOLCK, "ENOLCK", "não há travas de arquivo disponíveis"},
};

}  // namespace

std::string SystemErrorText(int errorNumber)
{
    // Scans in table order and returns the first matching row, so where two macros share a value
    // on a platform the earlier row's text is used.
    for (const ErrorText& entry : kTexts) {
        if (entry.number == errorNumber)
            return std::string(entry.text) + " (código " + entry.name + ")";
    }
    // A number missing from the table still yields a message, carrying the raw number for support.
    return "erro do sistema número " + std::to_string(errorNumber);
}

std::string SystemErrorText(const std::error_code& code)
{
    // Values of these two categories are treated as errno numbers and go through the table lookup.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return SystemErrorText(code.value());
    return "erro número " + std::to_string(code.value()) + " (" + code.category().name() + ")";
}

}  // namespace kelvora
