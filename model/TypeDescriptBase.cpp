// The type catalogue built from the built-in names and descriptions.
#include "model/TypeDescriptBase.h"

#include "content/Texts.h"

#include <algorithm>
#include <utility>

TypeDescript::TypeDescript(int Number, std::string Name, std::string Description)
    : Number(Number), Name(std::move(Name)), Description(std::move(Description))
{
}

void BuildTypeDescriptions(TypeCatalogue& catalogue, const Wording& wording)
{
    for (int n = 1; n <= TypeCount; ++n) {
        const Content::TypeText& text = Content::TypeTexts.at(static_cast<std::size_t>(n - 1));
        // Type n gets built-in entry n - 1, with its name and description passed through wording;
        // an entry already in the catalogue is replaced.
        catalogue[n] = std::make_unique<TypeDescript>(n, wording(text.Name), wording(text.Description));
    }
}

// Out-of-range numbers fall to the nearest end: ClampType(0) gives 1, ClampType(12) gives 9.
int ClampType(int type) { return std::clamp(type, 1, TypeCount); }
