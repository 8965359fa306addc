// One entry of the catalogue of nine types, and the catalogue itself.
#pragma once

#include "model/OneBased.h"
#include "model/QuestionBase.h"

#include <memory>
#include <string>

class TypeDescript {
public:
    TypeDescript(int Number, std::string Name, std::string Description);

    const int Number;
    const std::string Name;
    const std::string Description;
};

using TypeCatalogue = OneBased<std::unique_ptr<TypeDescript>, TypeCount>;

// Fills entries 1 to 9 in rising order from the built-in names and descriptions.
void BuildTypeDescriptions(TypeCatalogue& catalogue, const Wording& wording = English);

// Clamps a type number into 1 to 9, as every reader of the catalogue does before use.
int ClampType(int type);
