// The fixed reference workload of the speed figures (bench/fem/eine_messung.sh): a 16 × 10 m
// rectangle meshed by Gmsh's own command line into quadrilaterals of 0.1 m the way the mesher
// makes the benchmark slab's mesh: frontal Delaunay at twice the size, recombined, smoothed, every
// element split into four (about 19,700 nodes, one thread). Its time in the same run says how fast
// the machine is just then.
lc = 0.2;
Point(1) = {0, 0, 0, lc};
Point(2) = {16, 0, 0, lc};
Point(3) = {16, 10, 0, lc};
Point(4) = {0, 10, 0, lc};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Mesh.Algorithm = 6;
Mesh.MeshSizeMax = lc;
Mesh.RecombineAll = 1;
Mesh.RecombinationAlgorithm = 0;
Mesh.Smoothing = 3;
Mesh.SubdivisionAlgorithm = 1;
