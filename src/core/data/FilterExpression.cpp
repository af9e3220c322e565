#include "data/FilterExpression.h"

#include <cctype>

#include "common/Formats.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool Run(FilterExpression& out, std::string& error)
    {
        SkipBlanks();
        if (AtEnd()) return true;  // an empty filter lets every row through
        for (;;) {
            FilterTerm term;
            if (!ReadTerm(term, error)) return false;
            out.terms.push_back(std::move(term));
            const bool blank = SkipBlanks();
            if (AtEnd()) return true;
            if (!blank || !ReadWord("and")) return Refuse(error, "esperado AND");
            if (!SkipBlanks()) return Refuse(error, "esperado um espaço depois de AND");
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    bool SkipBlanks()
    {
        const std::size_t start = pos_;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return pos_ > start;
    }

    bool Refuse(std::string& error, const std::string& what) const
    {
        error = "filtro inválido \"" + std::string(text_) + "\": " + what + " na posição "
                + std::to_string(pos_ + 1);
        return false;
    }

    bool ReadWord(std::string_view lowerWord)
    {
        if (text_.size() - pos_ < lowerWord.size()) return false;
        for (std::size_t i = 0; i < lowerWord.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text_[pos_ + i])) != lowerWord[i]) return false;
        }
        pos_ += lowerWord.size();
        return true;
    }

    static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool NameChar(char c) { return NameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

    bool ReadTerm(FilterTerm& term, std::string& error)
    {
        if (!NameStart(Peek())) return Refuse(error, "esperado o nome de um campo");
        const std::size_t start = pos_;
        while (!AtEnd() && NameChar(Peek())) ++pos_;
        term.field = std::string(text_.substr(start, pos_ - start));
        SkipBlanks();
        if (Peek() != '=') return Refuse(error, "esperado \"=\" depois de " + term.field);
        ++pos_;
        SkipBlanks();
        return ReadValue(term, error);
    }

    bool ReadValue(FilterTerm& term, std::string& error)
    {
        if (Peek() == '\'') {
            ++pos_;
            std::string literal;
            for (;;) {
                if (AtEnd()) return Refuse(error, "texto sem aspas de fechamento");
                const char c = text_[pos_++];
                if (c != '\'') {
                    literal += c;
                } else if (Peek() == '\'') {
                    literal += '\'';
                    ++pos_;
                } else {
                    break;
                }
            }
            term.literal = literal;
            term.value = Value::Text(std::move(literal));
            return true;
        }
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        const std::size_t digits = pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        if (pos_ == digits) return Refuse(error, "esperado um número ou um texto entre aspas");
        bool decimal = false;
        if (Peek() == '.') {
            decimal = true;
            ++pos_;
            const std::size_t fraction = pos_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
            if (pos_ == fraction) return Refuse(error, "número incompleto");
        }
        if (NameChar(Peek())) return Refuse(error, "número inválido");
        term.literal = std::string(text_.substr(start, pos_ - start));
        if (decimal) {
            Value number;
            ParseStoredValue(FieldDef::Float(term.field), term.literal, number);
            term.value = number;
        } else {
            std::int32_t number = 0;
            if (!ParseInt32Text(term.literal, number)) return Refuse(error, "número grande demais");
            term.value = Value::Int(number);
        }
        return true;
    }
};

}  // namespace

bool FilterExpression::Parse(std::string_view text, FilterExpression& out, std::string& error)
{
    FilterExpression parsed;
    if (!Parser(text).Run(parsed, error)) return false;
    out = std::move(parsed);
    return true;
}

bool RowPredicate::Bind(const FilterExpression& filter, const Table& table, RowPredicate& out,
                        std::string& error)
{
    RowPredicate bound;
    for (const FilterTerm& term : filter.terms) {
        const int index = table.FieldIndex(term.field);
        if (index < 0) {
            error = "filtro inválido: o campo " + term.field + " não existe";
            return false;
        }
        const FieldDef& field = table.fields[index];
        const bool isText = term.value.Type() == ValueType::Text;
        Value value;
        bool fits = false;
        switch (field.kind) {
        case FieldKind::Autoinc:
        case FieldKind::Integer:
            fits = term.value.Type() == ValueType::Integer;
            value = term.value;
            break;
        case FieldKind::Money:
        case FieldKind::Float:
            fits = !isText && ParseStoredValue(field, term.literal, value);
            break;
        case FieldKind::Date: {
            DateTime day = 0;
            fits = isText && ParseDateText(term.literal, day);
            value = Value::Date(day);
            break;
        }
        case FieldKind::Text:
        case FieldKind::Other:
            fits = isText;
            value = term.value;
            break;
        }
        if (!fits) {
            error = "filtro inválido: o valor " + term.literal + " não serve para o campo "
                    + field.name;
            return false;
        }
        bound.terms_.push_back({index, std::move(value)});
    }
    out = std::move(bound);
    return true;
}

bool RowPredicate::operator()(const Row& row) const
{
    for (const Bound& term : terms_) {
        const Value& held = row[term.field];
        if (held.IsNull() || !(held == term.value)) return false;
    }
    return true;
}

}  // namespace kelvora
