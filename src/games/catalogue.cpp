#include "games/catalogue.h"

#include "games/grid/register.h"
#include "games/grundy/register.h"
#include "games/logic/register.h"
#include "games/products/register.h"
#include "games/smileys/register.h"
#include "lattice/register.h"

namespace Torvex {

void EnregistrerJeux() {
  EnregistrerJeuxLogiques();
  EnregistrerJeuxGrille();
  EnregistrerJeuxProduits();
  EnregistrerJeuTreillis();
  EnregistrerJeuxGrundy();
  EnregistrerJeuxSmileys();
}

}  // namespace Torvex
