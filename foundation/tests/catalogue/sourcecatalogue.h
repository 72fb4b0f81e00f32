// sourcecatalogue.h - the message catalogue of this source tree, read for the tests
#pragma once

class Catalogue;

// Every .msg file of the tree's message folder, added to one catalogue.
Catalogue ReadSourceCatalogue();
