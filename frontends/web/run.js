// The end of lotto.js, an ES module (--extern-post-js): it starts the program. Nothing of the
// module's is left in the page's global scope.
createLotto();
