// One include, named by the test that compiles it with the include path of one library.
#include ENTETE
